"""The tweet overlay and its card pickers, drawn as short posts on a phone's screen. Every card's text is
in tools/feed_cards.txt (NAME|TEXT a line)."""

import os

from timelines.dsl import *  # noqa: F401,F403

CARDS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'feed_cards.txt')

# The post: a cream card near the top of the screen, a neon avatar, the handle and the post's time, the
# text below; the store buttons sit along its bottom edge.
CARD_W, CARD_H = 600, 176
CARD_X, CARD_Y = (DESIGN_W - CARD_W) / 2, 36
AVATAR = 44
TEXT_X, TEXT_Y = CARD_X + 24 + AVATAR + 16, CARD_Y + 50
TEXT_W, TEXT_H = CARD_W - (TEXT_X - CARD_X) - 24, 80
BUTTON_W, BUTTON_H = 260, 34
INK, CREAM, NEON, DUSK, CONCRETE = '#1a1423', '#efe3c6', '#ff4fa3', '#4a5a8c', '#8d9299'

TWEETER_FRAMES = 110
FIXED_CARDS = range(3, 28)
HOT_TUB, CREDITS_PAGES, BILLBOARD = 29, (30, 31), range(100, 111)
STORE_BUTTONS = {7: ('itunesButt', 'gorv'), 26: ('itunesButt2', 'vesk'), 27: ('itunesButt3', 'vesk')}
RANDOM_CARDS, HOT_TUB_CARDS, CREDITS_CARDS = 100, 10, 10


def load_cards(path=CARDS_FILE):
    cards = {}
    with open(path, encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            name, sep, value = line.partition('|')
            assert sep and value.strip(), f'{path}:{n}: a card is NAME|TEXT'
            assert name not in cards, f'{path}:{n}: card {name} appears twice'
            cards[name] = value.strip()
    return cards


def post_text(value, frm=None, to=None, x=TEXT_X, y=TEXT_Y):
    return text('post', value, w=TEXT_W, h=TEXT_H, size=21, color=INK, frm=frm, to=to, x=x, y=y)


def card_frame(frm, to=None, stamp='now'):
    """The phone post's frame: its card, the outline that keeps it apart from any backdrop, the avatar,
    the handle and the time."""
    to = frm if to is None else to
    return [
        rect(None, w=CARD_W + 6, h=CARD_H + 6, left=CARD_X - 3, top=CARD_Y - 3, color=INK, frm=frm, to=to),
        rect(None, w=CARD_W, h=CARD_H, left=CARD_X, top=CARD_Y, color=CREAM, frm=frm, to=to),
        rect(None, w=CARD_W, h=6, left=CARD_X, top=CARD_Y, color=NEON, frm=frm, to=to),
        rect(None, w=AVATAR, h=AVATAR, left=CARD_X + 24, top=CARD_Y + 20, color=NEON, frm=frm, to=to),
        rect(None, w=AVATAR - 16, h=AVATAR - 22, left=CARD_X + 32, top=CARD_Y + 34, color=INK, frm=frm, to=to),
        text('handle', '@trendle', w=200, h=24, size=18, color=DUSK, frm=frm, to=to, x=TEXT_X, y=CARD_Y + 20),
        text('stamp', stamp, w=120, h=24, size=16, color=CONCRETE, align='right', frm=frm, to=to,
             x=CARD_X + CARD_W - 144, y=CARD_Y + 20),
    ]


def store_button(page, name, musician):
    x, y = TEXT_X, CARD_Y + CARD_H - BUTTON_H - 12
    return [
        rect(name, w=BUTTON_W, h=BUTTON_H, left=x, top=y, color=NEON, frm=page, to=page),
        text(None, f'hear {musician} in the music store', w=BUTTON_W - 16, h=BUTTON_H - 8, size=16, color=INK,
             align='center', frm=page, to=page, x=x + 8, y=y + 7),
    ]


def tweeter(cards):
    layers = []
    for page in FIXED_CARDS:
        layers += card_frame(page) + [post_text(cards[f'card{page}'], frm=page, to=page)]
        if page in STORE_BUTTONS:
            layers += store_button(page, *STORE_BUTTONS[page])
    layers += card_frame(2) + card_frame(HOT_TUB)
    for page in CREDITS_PAGES:
        layers += card_frame(page, stamp='the end') + [post_text(cards[f'page{page}'], frm=page, to=page)]
    for page in BILLBOARD:
        layers += card_frame(page, stamp='live') + [post_text(cards[f'billboard{page}'], frm=page, to=page)]
    layers += [
        # The random feed lives as long as the overlay (it remembers what it showed); it shows on page 2.
        clip('tweetsbigrandom_1151', name='biggie', x=TEXT_X, y=TEXT_Y,
             keys=[key(1, visible=False), key(2, visible=True), key(3, visible=False)]),
        # The hot-tub cards are made anew on each arrival at their page, and roll then.
        clip('tweetsbigrandomhottub_1154', name='hottub', frm=HOT_TUB, to=HOT_TUB, x=TEXT_X, y=TEXT_Y),
        # The credits' pages each carry a small line of their own, rolled as the page comes up.
        *[clip('tweetsbigrandomcredits_1155', name='creditscards', frm=p, to=p, x=TEXT_X, y=TEXT_Y + TEXT_H - 16)
          for p in CREDITS_PAGES],
    ]
    return timeline('tweeter_1150', frames=TWEETER_FRAMES, layers=layers)


def pickers(cards):
    feed = [post_text(cards[f'random{n}'], frm=n, to=n, x=0, y=0) for n in range(1, RANDOM_CARDS + 1)]
    feed.append(post_text(cards['final'], frm=RANDOM_CARDS + 1, to=RANDOM_CARDS + 1, x=0, y=0))
    hot = [post_text(cards[f'hottub{n}'], frm=n + 1, to=n + 1, x=0, y=0) for n in range(1, HOT_TUB_CARDS + 1)]
    credits = [text('line', cards[f'credits{n}'], w=TEXT_W, h=24, size=16, color=DUSK, frm=n, to=n)
               for n in range(1, CREDITS_CARDS + 1)]
    return [
        timeline('tweetsbigrandom_1151', frames=RANDOM_CARDS + 1, layers=feed),
        timeline('tweetsbigrandomhottub_1154', frames=HOT_TUB_CARDS + 1, layers=hot),
        timeline('tweetsbigrandomcredits_1155', frames=CREDITS_CARDS, layers=credits),
    ]


def timelines():
    cards = load_cards()
    return [tweeter(cards)] + pickers(cards)

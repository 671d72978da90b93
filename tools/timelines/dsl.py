"""The small language in which the timeline tables are written (see gen_timelines.py)."""

DESIGN_W, DESIGN_H = 1024, 768
INVISIBLE = '#ffffff00'  # hit areas: nothing shows, the box still takes part in hit tests
ZONE = '#00ff0040'  # marker boxes that their owners hide

TRANSFORM_FIELDS = ('x', 'y', 'sx', 'sy', 'rot', 'alpha', 'visible')


# --- Helpers --------------------------------------------------------------------------------------


def _transform(fields):
    out = {}
    for k, v in fields.items():
        if k not in TRANSFORM_FIELDS:
            raise ValueError(f'unknown transform field {k!r}')
        out[k] = v
    return out


def key(frame, tween=False, **fields):
    """A keyframe: from `frame` on the named fields take these values; tween=True eases them
    linearly towards the next key."""
    k = {'frame': frame}
    k.update(_transform(fields))
    if tween:
        k['tween'] = True
    return k


def _layer(kind, name, frm, to, keys, fields):
    layer = {'kind': kind}
    if name:
        layer['name'] = name
    if frm is not None:
        layer['from'] = frm
    if to is not None:
        layer['to'] = to
    layer.update(_transform(fields))
    if keys:
        layer['keys'] = list(keys)
    return layer


def clip(symbol, name=None, frm=None, to=None, keys=None, **fields):
    """An instance of another symbol."""
    layer = _layer('clip', name, frm, to, keys, fields)
    layer['symbol'] = symbol
    return layer


def art(art_name, name=None, frm=None, to=None, keys=None, **fields):
    """A library bitmap, its top-left corner at the layer's origin."""
    layer = _layer('art', name, frm, to, keys, fields)
    layer['art'] = art_name
    return layer


def rect(name, w, h, left=0, top=0, color=ZONE, frm=None, to=None, keys=None, **fields):
    """A filled box from (left, top) to (left + w, top + h) in the layer's own space."""
    layer = _layer('rect', name, frm, to, keys, fields)
    layer.update({'w': w, 'h': h, 'left': left, 'top': top, 'color': color})
    return layer


def text(name, value, w, h, size=16, color='#ffffff', align='left', frm=None, to=None, keys=None, **fields):
    """A text field of a w x h box."""
    layer = _layer('text', name, frm, to, keys, fields)
    layer.update({'text': value, 'size': size, 'color': color, 'w': w, 'h': h, 'align': align})
    return layer


def sound(frame, file, sync='event', loop=False):
    s = {'frame': frame, 'file': file, 'sync': sync}
    if loop:
        s['loop'] = True
    return s


def timeline(symbol, frames=1, layers=(), labels=(), sounds=()):
    t = {'symbol': symbol, 'frames': frames, 'labels': [[n, f] for n, f in labels], 'layers': list(layers)}
    if sounds:
        t['sounds'] = list(sounds)
    check(t)
    return t


def check(t):
    """Catches mistakes in a table before a file is written."""
    frames = t['frames']
    assert frames >= 1, t['symbol']
    names = [n for n, _ in t['labels']]
    assert len(names) == len(set(names)), f'{t["symbol"]}: a label appears twice'
    for n, f in t['labels']:
        assert 1 <= f <= frames, f'{t["symbol"]}: label {n} on frame {f}'
    for layer in t['layers']:
        frm, to = layer.get('from', 1), layer.get('to', frames)
        assert 1 <= frm <= to <= frames, f'{t["symbol"]}: span {frm}-{to} of {layer}'
        last = frm
        for k in layer.get('keys', []):
            assert frm <= k['frame'] <= to and k['frame'] >= last, f'{t["symbol"]}: key {k} of {layer}'
            last = k['frame']


def hit_area(symbol, w, h):
    """A one-frame touch area centred on its origin."""
    return timeline(symbol, layers=[rect('hit', w=w, h=h, left=-w / 2, top=-h / 2, color=INVISIBLE)])

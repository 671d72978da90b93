"""What the two special deaths leave of the hero's clothes beside his body: the trousers torn off by the
roof pair's fall (deathPokebody), and the jacket and the shirt that the spike tore through
(deathSpikebody, deathSkin). In the hero's own colours (the gold jacket, the cream trousers and shirt)
with the ink outline of the figures, torn and bloodied, so that they read as clothes lying by him.

gen_art.py draws these names with DRAWERS (name -> draw(name, w, h, rng)) at the size it gives them."""

from art.party import BLOOD, CREAM, GOLD, INK, oval, poly


def _stains(rng, w, h, n, big):
    out = []
    for _ in range(n):
        out.append(oval(rng.uniform(0.2, 0.8) * w, rng.uniform(0.25, 0.85) * h, rng.uniform(3, big),
                        rng.uniform(2, big * 0.7), BLOOD, stroke=None, op=0.85))
    return out


def torn_trousers(name, w, h, rng):
    # crumpled cream trousers: the waistband on top, one leg straight, one bent aside, ragged hems
    waist = [(w * 0.12, h * 0.04), (w * 0.88, h * 0.04), (w * 0.9, h * 0.14), (w * 0.1, h * 0.14)]
    left = [(w * 0.1, h * 0.14), (w * 0.5, h * 0.14), (w * 0.46, h * 0.55), (w * 0.4, h * 0.96), (w * 0.3, h * 0.9),
            (w * 0.22, h * 0.97), (w * 0.08, h * 0.92)]
    right = [(w * 0.5, h * 0.14), (w * 0.9, h * 0.14), (w * 0.93, h * 0.48), (w * 0.97, h * 0.8), (w * 0.86, h * 0.86),
             (w * 0.8, h * 0.78), (w * 0.7, h * 0.84), (w * 0.56, h * 0.5)]
    out = [poly(left, CREAM, sw=2.5), poly(right, CREAM, sw=2.5), poly(waist, INK, sw=2)]
    out.append(poly([(w * 0.46, h * 0.14), (w * 0.54, h * 0.14), (w * 0.5, h * 0.34)], INK, stroke=None, op=0.4))
    return out + _stains(rng, w, h, 4, 7)


def torn_jacket(name, w, h, rng):
    # the gold jacket hanging open: two fronts over a dark lining, the sleeves down, a bloody tear
    out = [poly([(w * 0.18, 0), (w * 0.82, 0), (w * 0.9, h * 0.96), (w * 0.1, h * 0.96)], INK, sw=2),
           poly([(w * 0.18, 0), (w * 0.44, 0), (w * 0.48, h * 0.9), (w * 0.1, h * 0.96)], GOLD, sw=2.5),
           poly([(w * 0.56, 0), (w * 0.82, 0), (w * 0.9, h * 0.96), (w * 0.52, h * 0.9)], GOLD, sw=2.5),
           poly([(w * 0.02, h * 0.06), (w * 0.18, 0), (w * 0.2, h * 0.7), (w * 0.06, h * 0.72)], GOLD, sw=2.5),
           poly([(w * 0.82, 0), (w * 0.98, h * 0.06), (w * 0.94, h * 0.72), (w * 0.8, h * 0.7)], GOLD, sw=2.5),
           poly([(w * 0.3, h * 0.38), (w * 0.42, h * 0.3), (w * 0.4, h * 0.5), (w * 0.32, h * 0.56)], BLOOD, sw=1.5)]
    return out + _stains(rng, w, h, 3, 6)


def torn_shirt(name, w, h, rng):
    # a cream shirt torn down the front, its collar open, soaked where the spike went through
    out = [poly([(w * 0.1, h * 0.02), (w * 0.4, h * 0.1), (w * 0.5, h * 0.02), (w * 0.6, h * 0.1), (w * 0.9, h * 0.02),
                 (w * 0.84, h * 0.9), (w * 0.62, h * 0.98), (w * 0.52, h * 0.84), (w * 0.4, h * 0.97),
                 (w * 0.16, h * 0.9)], CREAM, sw=2.5),
           poly([(w * 0.46, h * 0.16), (w * 0.54, h * 0.16), (w * 0.5, h * 0.8)], INK, stroke=None, op=0.5),
           oval(w * 0.5, h * 0.45, w * 0.16, h * 0.12, BLOOD, stroke=None, op=0.9)]
    return out + _stains(rng, w, h, 3, 5)


DRAWERS = {'deathPokebody': torn_trousers, 'deathSpikebody': torn_jacket, 'deathSkin': torn_shirt}

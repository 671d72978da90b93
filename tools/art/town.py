"""The night town's purpose-made art, one table per area; tools/gen_art.py draws every class named
here with its area's drawer (at the size the town's layout was made for) instead of by its name."""

from art import town_building, town_elevator, town_hall, town_roads, town_roofs, town_scaffolds, town_streets
from art import town_tutorial

AREAS = {
    'streets': town_streets.ART, 'main building': town_building.ART, 'roofs': town_roofs.ART, 'hall': town_hall.ART,
    'tutorial': town_tutorial.ART, 'scaffolds': town_scaffolds.ART, 'roads': town_roads.ART,
    'elevator': town_elevator.ART,
}

DRAWERS = {}
for _area, _table in AREAS.items():
    for _name, _draw in _table.items():
        assert _name not in DRAWERS, f'{_name} is drawn by two areas'
        DRAWERS[_name] = _draw

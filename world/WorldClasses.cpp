#include "world/WorldClasses.h"

#include "world/ArtPiece.h"
#include "world/DeedPlaque.h"
#include "world/Elevator.h"
#include "world/HallDisplay.h"
#include "world/HallProps.h"
#include "world/MarkerHolder.h"
#include "world/PerspectiveScrubber.h"
#include "world/RestingClip.h"
#include "world/SceneProp.h"
#include "world/World.h"

namespace game {

void registerWorldClasses(engine::ClipRegistry& registry) {
    registry.add<World>(World::kSymbol);
    registry.addDumpPoint("cam.main", [](const engine::Clip& root) -> const engine::Clip* {
        return dynamic_cast<const World*>(root.find("cam.main"));
    });
    for (const ArtPieceRow& row : artPieces()) {
        registry.add(row.symbol, [&row] { return std::make_unique<ArtPiece>(row); });
    }
    for (const ScrubberMember& m : scrubberMembers()) {
        registry.add(m.symbol, [&m] { return std::make_unique<PerspectiveScrubber>(m); });
    }
    for (std::string_view symbol : MarkerHolder::kSymbols) {
        registry.add<MarkerHolder>(symbol);
    }
    registry.add<ElevatorRide>(ElevatorRide::kSymbol);
    registry.add<ElevatorCar>(ElevatorCar::kSymbol);
    registry.add<ElevatorGlint>(ElevatorGlint::kSymbol);
    registry.add<ElevatorSounds>(ElevatorSounds::kSymbol);
    // The car's pictures and door rest where the ride and the rebirth put them.
    for (const char* symbol : {"mainElevatorBack", "mainElevatorSide1", "mainElevatorSide2",
                               "mainElevatorFloor", "mainElevatorFront", "mainElevatorDoor"}) {
        registry.add<RestingClip>(symbol);
    }
    // The seventh death's kick inside its foot piece rests until the kick plays it.
    registry.add<RestingClip>("deathFootKick");
    registry.add<RestingClip>("roofPairFallen");
    // Stand-ins that rest until their owners play them: a demon holder, the death roof's three states.
    registry.add<RestingClip>("demonStandIn");
    registry.add<RestingClip>("goblinRoofStandIn");
    // The hall's deed displays and plaque, and the props the player's scenes change.
    for (const HallDisplayRow& row : hallDisplays()) {
        registry.add(row.symbol, [&row] { return std::make_unique<HallDisplay>(row); });
    }
    registry.add<DeedPlaque>(DeedPlaque::kSymbol);
    for (const HallPropRow& row : hallProps()) {
        registry.add(row.symbol, [&row] { return std::make_unique<HallProp>(row); });
    }
    for (const ScenePropRow& row : sceneProps()) {
        registry.add(row.symbol, [&row] { return std::make_unique<SceneProp>(row); });
    }
}

} // namespace game

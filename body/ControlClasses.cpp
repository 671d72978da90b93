/*
 * Registers the controls and the town's invisible clips, mapping symbols to factories. Classes
 * with one symbol are added directly; families go through `addFamily`, which makes one factory per
 * table row.
 */
#include "body/BodyClasses.h"
#include "body/ButtonCluster.h"
#include "body/CeilingBlocker.h"
#include "body/HangPoint.h"
#include "body/Hotspot.h"
#include "body/PressVisual.h"
#include "body/SideWall.h"
#include "body/TouchPad.h"
#include "body/TriggerZone.h"

#include <memory>

namespace game {

namespace {

/// Registers one class for every row of its family table, each clip built on its own row.
template <class T, class Table> void addFamily(engine::ClipRegistry& registry, const Table& members) {
    // The factory keeps a reference to the row, and a `CeilingBlocker` keeps one too, so the table
    // must outlive the registry and its clips; the static `kMembers` tables do.
    for (const auto& member : members) {
        registry.add(member.symbol, [&member] { return std::make_unique<T>(member); });
    }
}

} // namespace

void registerControlClasses(engine::ClipRegistry& registry) {
    registry.add<TouchPad>(TouchPad::kSymbol);
    using Follows = PressVisual::Follows;
    for (auto [symbol, follows] :
         {std::pair{"buttvisualup_1165", Follows::Up}, std::pair{"buttvisualdown_1168", Follows::Down},
          std::pair{"buttvisualleft_1169", Follows::Left},
          std::pair{"buttvisualright_1170", Follows::Right}}) {
        // Copies `follows` into the factory, since the list of pairs is gone once the loop ends.
        registry.add(symbol, [f = follows] { return std::make_unique<PressVisual>(f); });
    }
    registry.add<ButtonCluster>(ButtonCluster::kSymbol);
    registry.addDumpPoint("control");
    registry.addDumpPoint("Faction");
    addFamily<SideWall>(registry, SideWall::kMembers);
    addFamily<CeilingBlocker>(registry, CeilingBlocker::kMembers);
    addFamily<HangPoint>(registry, HangPoint::kMembers);
    addFamily<TriggerZone>(registry, TriggerZone::kMembers);
    addFamily<Hotspot>(registry, Hotspot::kMembers);
}

} // namespace game

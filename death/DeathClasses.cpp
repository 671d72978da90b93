#include "death/DeathClasses.h"

#include "death/BloodStage.h"
#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"
#include "death/DeadTint.h"
#include "death/DeathArt.h"
#include "death/DeathZone.h"
#include "death/DemonHolder.h"
#include "death/SlotRotation.h"
#include "death/SpecialDeath.h"
#include "state/GameState.h"
#include "world/ArtPiece.h"
#include "world/RestingClip.h"

#include <memory>
#include <string>

namespace game {

namespace {

/// A depth anchor (`swapper_779`): hidden from its first frame; only its place among the manager's
/// children counts.
class DepthAnchor : public engine::Clip {
protected:
    void frameScript(int frame) override {
        if (frame == 1) {
            setVisible(false);
            stop();
        }
    }
};

} // namespace

void registerDeathClasses(engine::ClipRegistry& registry) {
    registry.add<CorpseManager>(CorpseManager::kSymbol);
    // The corpse manager the root's `deadbodies` refers to, with its slots and their corpses.
    registry.addDumpPoint("deadbodies", [](const engine::Clip& root) -> const engine::Clip* {
        return static_cast<const GameState&>(root).deadbodies.get();
    });
    registry.add<DeadTint>(DeadTint::kSymbol);
    registry.add<DeadTintRender>(DeadTintRender::kSymbol);
    registerBloodClasses(registry);
    registry.add<CorpseBody>(CorpseBody::kSymbol);
    registry.add<SlotRotation>(SlotRotation::kSymbol);
    registry.add<DepthAnchor>("swapper_779");
    for (const CorpseSlot::Member& m : CorpseSlot::kMembers) {
        registry.add(m.symbol, [&m] { return std::make_unique<CorpseSlot>(m); });
    }
    for (const DemonHolder::Member& m : DemonHolder::kMembers) {
        registry.add(m.symbol, [&m] { return std::make_unique<DemonHolder>(m); });
    }
    for (const DeathZone::Member& m : DeathZone::kMembers) {
        registry.add(m.symbol, [&m] { return std::make_unique<DeathZone>(m); });
    }
    // The corpse's parts and the roof's areas rest on the frame they are sent to.
    for (const char* symbol : {"corpseHead", "corpseChest", "corpseArm", "corpseForearm", "corpseHand",
                               "corpseFoot", "corpseLedge", "corpseLedge2"}) {
        registry.add<RestingClip>(symbol);
    }
    for (int v = 1; v <= 10; ++v) {
        registry.add<RestingClip>("corpseHeadStages" + std::to_string(v));
    }
    for (int f = 15; f <= 17; ++f) {
        // A talking face rests, dead, on frame 1 until its scene plays it, and after its last frame.
        registry.add<RestingClip>("corpseHeadScene" + std::to_string(f));
    }
    // The death art, drawn through the root's DeadCache on first use.
    for (const ArtPieceRow& row : deathArtPieces()) {
        registry.add(row.symbol, [&row] { return std::make_unique<ArtPiece>(row); });
    }
    // The special death scenes and what they hold: the spike's tip (clean, then bloody), the dead head
    // with its worn items (frame 1 worn, 2 not) and its face, which rests until the scene plays it.
    registry.add<SpikeScene>(SpikeScene::kSymbol);
    registry.add<RoofPairScene>(RoofPairScene::kSymbol);
    registry.add<DeadHead>(DeadHead::kSymbol);
    for (const char* symbol :
         {"deathSpikeTip", "deadHeadFace", "deadHeadMoustache", "deadHeadLens", "deadHeadBridge"}) {
        registry.add<RestingClip>(symbol);
    }
}

} // namespace game

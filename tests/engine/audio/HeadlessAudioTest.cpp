/*
 * Feeds the headless audio backend and the channel clock hand-written amounts of time, so each
 * position, ending and recorded frame can be worked out on paper. A test starts channels, moves
 * time on with advance, then reads what the commands left behind: the records, the positions and
 * the list of completed channels. That list is drained by each takeCompleted, so the order of
 * those calls matters. The fixture files are opened for their real lengths, which decide when a
 * channel ends or wraps.
 */
#include "engine/headless/HeadlessAudio.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using audiotest::fixtures;
using engine::SoundKind;
using engine::headless::HeadlessAudio;
using Command = HeadlessAudio::Command;

// The frame of a record is the number of advances made before the command, so two advances put the
// first volume change at frame 2.
TEST(HeadlessAudio, RecordsEachCommandWithItsFrameAndEffectiveValues) {
    HeadlessAudio audio(fixtures());
    const auto title = audio.play(audiotest::kToneOneSecond, 0.0, true, SoundKind::Stream);
    audio.advance(1000.0 / 30.0);
    audio.advance(1000.0 / 30.0);
    audio.setVolume(title, 0.5, -0.25);
    audio.advance(1000.0 / 30.0);
    audio.setGlobalVolume(0.0);
    // Three advances of a thirtieth of a second have put the title at 100 ms, so the copy starts
    // in step with it there.
    const auto copy = audio.play(audiotest::kToneHalfSecond, audio.position(title), false, SoundKind::Effect);
    audio.stop(title);
    audio.advance(1000.0 / 30.0);
    // Out-of-range values are recorded as applied: volume 3.0 becomes 1.0 and pan -2.0 becomes
    // -1.0.
    audio.setVolume(copy, 3.0, -2.0);
    // Id 0 belongs to no channel, so neither this stop nor the volume change after it may add a
    // seventh record.
    audio.stop(0);
    audio.setVolume(0, 1.0, 0.0);

    ASSERT_EQ(audio.records.size(), 6u);
    const auto& r = audio.records;
    EXPECT_EQ(r[0].command, Command::Play);
    EXPECT_EQ(r[0].frame, 0);
    EXPECT_EQ(r[0].channel, title);
    EXPECT_EQ(r[0].file, audiotest::kToneOneSecond);
    EXPECT_TRUE(r[0].loop);
    EXPECT_EQ(r[0].kind, SoundKind::Stream);

    EXPECT_EQ(r[1].command, Command::SetVolume);
    EXPECT_EQ(r[1].frame, 2);
    EXPECT_EQ(r[1].volume, 0.5);
    EXPECT_EQ(r[1].pan, -0.25);

    EXPECT_EQ(r[2].command, Command::SetGlobalVolume);
    EXPECT_EQ(r[2].frame, 3);
    EXPECT_EQ(r[2].volume, 0.0);

    EXPECT_EQ(r[3].command, Command::Play);
    EXPECT_EQ(r[3].channel, copy);
    // A tolerance, because three additions of 1000/30 need not sum to exactly 100 in floating
    // point.
    EXPECT_NEAR(r[3].startMs, 100.0, 1e-9);
    EXPECT_FALSE(r[3].loop);
    EXPECT_EQ(r[3].kind, SoundKind::Effect);

    EXPECT_EQ(r[4].command, Command::Stop);
    EXPECT_EQ(r[4].channel, title);
    EXPECT_EQ(r[4].frame, 3);

    EXPECT_EQ(r[5].command, Command::SetVolume);
    EXPECT_EQ(r[5].frame, 4);
    EXPECT_EQ(r[5].volume, 1.0);
    EXPECT_EQ(r[5].pan, -1.0);
    EXPECT_EQ(audio.volume(copy), 1.0);
    EXPECT_EQ(audio.pan(copy), -1.0);
    EXPECT_EQ(audio.frame(), 4);
}

TEST(HeadlessAudio, ReadsEachFilesRealDurationAndZeroForAFileItCannotRead) {
    HeadlessAudio audio(fixtures());
    EXPECT_NEAR(audio.durationMs(audiotest::kToneOneSecond), 1000.0, 0.05);
    EXPECT_NEAR(audio.durationMs(audiotest::kToneHalfSecond), 500.0, 0.05);
    // Capturing starts before the missing file is first asked for, so the duration query and the
    // play both fall inside it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio.durationMs(audiotest::kMissing), 0.0);
    audio.play(audiotest::kMissing, 0.0, false, SoundKind::Stream);
    const std::string errors = testing::internal::GetCapturedStderr();
    // Searching again from one character past the first hit proves that two failed uses of one
    // file gave a single message.
    const auto first = errors.find(audiotest::kMissing);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(errors.find(audiotest::kMissing, first + 1), std::string::npos) << errors;
}

// After the first 100 ms come five more of 100: the steps reach their 500 ms on the fourth of
// those, while the looping song stands at 600 of its 1000 ms.
TEST(HeadlessAudio, EndedAndStoppedChannelsLeaveTheWalkAndKeepWhatTheyLastHad) {
    HeadlessAudio audio(fixtures());
    const auto song = audio.play(audiotest::kToneOneSecond, 0.0, true, SoundKind::Stream);
    const auto stopped = audio.play(audiotest::kToneOneSecond, 0.0, false, SoundKind::Stream);
    std::vector<engine::ChannelId> steps;
    for (int i = 0; i < 2000; ++i) {
        steps.push_back(audio.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect));
    }
    audio.advance(100.0);
    audio.setVolume(stopped, 0.25, 0.5);
    audio.stop(stopped);
    // The song and the 2000 steps; the stopped channel no longer counts.
    EXPECT_EQ(audio.playingChannels(), 2001u);
    for (int i = 0; i < 5; ++i) {
        audio.advance(100.0);
    }
    // The 2000 steps ended together, in the order they started; only the looping song is walked now.
    EXPECT_EQ(audio.takeCompleted(), steps);
    EXPECT_EQ(audio.playingChannels(), 1u);
    EXPECT_TRUE(audio.playing(song));
    EXPECT_NEAR(audio.position(song), 600.0, 1e-9);
    EXPECT_FALSE(audio.playing(steps.back()));
    // An ended channel rests at its file's length, not at the 600 ms that have gone by.
    EXPECT_NEAR(audio.position(steps.back()), 500.0, 0.05);
    EXPECT_FALSE(audio.playing(stopped));
    EXPECT_NEAR(audio.position(stopped), 100.0, 1e-9);
    EXPECT_EQ(audio.volume(stopped), 0.25);
    EXPECT_EQ(audio.pan(stopped), 0.5);
    audio.stop(steps.front()); // a stale id: nothing happens
    EXPECT_NEAR(audio.position(steps.front()), 500.0, 0.05);
    // The list was emptied above, and stopping a channel that has already ended must not complete
    // it a second time.
    EXPECT_TRUE(audio.takeCompleted().empty());
    EXPECT_EQ(audio.position(99999), 0.0);
}

TEST(HeadlessAudio, TheRecordsKeepTheLatestAndCountEveryOne) {
    HeadlessAudio audio(fixtures());
    audio.records.setLimit(3);
    for (int i = 0; i < 5; ++i) {
        audio.setGlobalVolume(i / 10.0);
    }
    // A reference, so the checks further down see the records added and the limits set later.
    const auto& r = audio.records;
    EXPECT_EQ(r.size(), 5u);
    EXPECT_EQ(std::distance(r.begin(), r.end()), 3);
    // Indices count from the first record ever made: with a limit of 3, records 0 and 1 are gone
    // and 2, 3 and 4 keep their numbers.
    EXPECT_DOUBLE_EQ(r[2].volume, 0.2);
    EXPECT_DOUBLE_EQ(r[4].volume, 0.4);
    EXPECT_DOUBLE_EQ(r.from(3)->volume, 0.3);
    // One past the newest record is a valid place to begin and gives an empty range, while a start
    // among the dropped ones throws.
    EXPECT_EQ(r.from(5), r.end());
    EXPECT_THROW((void)r[1], std::out_of_range) << "a dropped record is never read as another";
    EXPECT_THROW((void)r.from(1), std::out_of_range);
    EXPECT_THROW((void)r[5], std::out_of_range);

    // With a limit of 0 nothing is held, yet the count still goes from 5 to 6.
    audio.records.setLimit(0);
    audio.setGlobalVolume(1.0);
    EXPECT_EQ(r.size(), 6u);
    EXPECT_EQ(r.begin(), r.end());
    audio.records.clear();
    EXPECT_TRUE(r.empty());
}

} // namespace

namespace {

// An idle run plays its footsteps and ambience for ever: the table of channels holds the playing ones
// and the latest finished ones only, so its memory is flat however long the run.
TEST(HeadlessAudio, ARunOfAnyLengthHoldsABoundedTableOfChannels) {
    HeadlessAudio audio(fixtures());
    audio.records.setLimit(0);
    const auto song = audio.play(audiotest::kToneOneSecond, 0.0, true, SoundKind::Stream);
    // Three times what the table keeps, so the earliest channels must have been dropped by the
    // end.
    const std::size_t plays = 3 * engine::ChannelClock::kKeptFinished;
    engine::ChannelId first = 0, last = 0;
    for (std::size_t i = 0; i < plays; ++i) {
        last = audio.play(audiotest::kToneHalfSecond, 0.0, false, SoundKind::Effect);
        // Takes the id of the first play only, relying on 0 not being given to a channel.
        first = first == 0 ? last : first;
        // Two halves of 250 ms carry the clip to its end before the next one starts, so just one
        // effect plays at a time.
        audio.advance(250.0);
        audio.advance(250.0);
        audio.takeCompleted();
    }
    // The one extra is the looping song, which never finishes.
    EXPECT_EQ(audio.heldChannels(), engine::ChannelClock::kKeptFinished + 1);
    EXPECT_TRUE(audio.playing(song));
    EXPECT_NEAR(audio.position(last), 500.0, 0.05) << "a recent end keeps its place";
    EXPECT_EQ(audio.position(first), 0.0) << "a long-gone one reads as unknown";
    EXPECT_FALSE(audio.playing(first));
}

// A channel whose file's length comes later (the window's loader measures off the game's thread) moves on
// from its start meanwhile and ends or wraps as soon as it is told, where it would have.
TEST(ChannelClock, AChannelOfUnknownLengthEndsOrWrapsOnceItIsKnown) {
    engine::ChannelClock clock;
    clock.start(1, engine::ChannelClock::kUnknownLength, 100.0, false);
    clock.start(2, engine::ChannelClock::kUnknownLength, 100.0, true);
    clock.start(3, engine::ChannelClock::kUnknownLength, 0.0, false);
    clock.advance(600.0);
    EXPECT_NEAR(clock.position(1), 700.0, 1e-9);
    EXPECT_TRUE(clock.playing(1));
    EXPECT_TRUE(clock.takeCompleted().empty());
    // All three have moved 600 ms. Channel 1 stands at 700, past its 500, so it ends and rests at
    // 500. Channel 2 loops, so 700 wraps to 200. Channel 3 is at 600 of 1000 and plays on.
    clock.setLength(1, 500.0);
    clock.setLength(2, 500.0);
    clock.setLength(3, 1000.0);
    EXPECT_EQ(clock.takeCompleted(), std::vector<engine::ChannelId>{1});
    EXPECT_NEAR(clock.position(1), 500.0, 1e-9);
    EXPECT_NEAR(clock.position(2), 200.0, 1e-9);
    EXPECT_TRUE(clock.playing(2));
    // Channel 3 gets to exactly 1000 ms, and reaching the length already counts as the end.
    clock.advance(400.0);
    EXPECT_EQ(clock.takeCompleted(), std::vector<engine::ChannelId>{3});

    // Stepped again once known, a looping channel stands to the bit where one that knew its length
    // stands: wrapping at each pass is not the same arithmetic as one wrap at the end.
    engine::ChannelClock known;
    engine::ChannelClock late;
    known.start(1, 1234.5678, 0.0, true);
    late.start(1, engine::ChannelClock::kUnknownLength, 0.0, true);
    // About 16667 ms in all, which is thirteen wraps of a 1234.5678 ms loop, enough for rounding
    // differences to show.
    for (int i = 0; i < 1000; ++i) {
        known.advance(1000.0 / 60.0);
        late.advance(1000.0 / 60.0);
    }
    late.setLength(1, 1234.5678);
    // Exact equality on purpose: a tolerance would hide the difference in rounding that this case
    // is about.
    EXPECT_EQ(late.position(1), known.position(1));
}

} // namespace

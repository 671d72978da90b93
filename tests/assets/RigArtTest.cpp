// The hero's stand-in rig as it is drawn: every piece reads against every colour the town is painted
// in, and the limbs overlap at their joints in every pose of the animation clip.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kArt = fs::path(TRENDLE_ASSETS_DIR) / "art";
const fs::path kTimelines = fs::path(TRENDLE_ASSETS_DIR) / "timelines";

std::string slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isRigPiece(const fs::path& file) {
    return file.stem().string().rfind("trendleRig", 0) == 0;
}

/// WCAG relative luminance of "#rrggbb".
double luminance(const std::string& hex) {
    double sum = 0;
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double contrast(const std::string& a, const std::string& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(RigArt, EveryPieceHasAnOutlinedSilhouetteThatReadsOnEveryColourOfTheTown) {
    // The colours the town is painted in: every fill of every other picture.
    std::set<std::string> backdrops;
    const std::regex fill(R"re(fill="(#[0-9a-fA-F]{6})")re");
    int pieces = 0;
    for (const auto& entry : fs::directory_iterator(kArt)) {
        if (entry.path().extension() != ".svg" || isRigPiece(entry.path())) {
            continue;
        }
        const std::string svg = slurp(entry.path());
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), fill); it != std::sregex_iterator();
             ++it) {
            backdrops.insert((*it)[1]);
        }
    }
    ASSERT_GE(backdrops.size(), 8u);
    // A piece's silhouette is its first shape: its fill and its outline.
    const std::regex silhouette(
        R"re(<(rect|ellipse|circle|polygon)[^>]* fill="(#[0-9a-fA-F]{6})"[^>]* stroke="(#[0-9a-fA-F]{6})")re");
    for (const auto& entry : fs::directory_iterator(kArt)) {
        if (entry.path().extension() != ".svg" || !isRigPiece(entry.path())) {
            continue;
        }
        ++pieces;
        const std::string name = entry.path().stem().string();
        const std::string svg = slurp(entry.path());
        std::smatch m;
        ASSERT_TRUE(std::regex_search(svg, m, silhouette)) << name << ": its first shape has no outline";
        const std::string body = m[2], outline = m[3];
        EXPECT_GE(contrast(body, outline), 3.0) << name << ": " << body << " outlined in " << outline;
        for (const std::string& back : backdrops) {
            EXPECT_GE(std::max(contrast(body, back), contrast(outline, back)), 3.0)
                << name << " (" << body << " outlined in " << outline << ") is lost on " << back;
        }
    }
    EXPECT_GE(pieces, 12);
}

struct Placed {
    double x, y, rot;
};

TEST(RigArt, EveryLimbReachesHalfItsWidthPastBothJointsInEveryPose) {
    // Parent bone -> the piece hung at its far joint.
    const std::map<std::string, std::string> next = {{"trendleBoneUpperArm", "trendleBoneLowerArm"},
                                                     {"trendleBoneUpperLeg", "trendleBoneLowerLeg"},
                                                     {"trendleBoneLowerLeg", "trendleBoneFoot"}};
    const auto anim = nlohmann::json::parse(slurp(kTimelines / "TMP3gfn9co5qo.json"));
    const auto& layers = anim["layers"];
    int chains = 0;
    for (std::size_t i = 0; i + 1 < layers.size(); ++i) {
        const std::string parent = layers[i].value("symbol", "");
        const auto link = next.find(parent);
        if (link == next.end() || layers[i + 1].value("symbol", "") != link->second) {
            continue;
        }
        ++chains;
        // The limb's art in its own space (the joint at the origin, the bone down the y axis).
        const auto bone = nlohmann::json::parse(slurp(kTimelines / (parent + ".json")));
        const auto& art = bone["layers"][0];
        const std::string svg = slurp(kArt / (std::string(art["art"]) + ".svg"));
        std::smatch size;
        ASSERT_TRUE(
            std::regex_search(svg, size, std::regex(R"re(width="([0-9.]+)px" height="([0-9.]+)px")re")));
        const double w = std::stod(size[1]), h = std::stod(size[2]);
        const double top = art["y"], bottom = top + h;
        EXPECT_DOUBLE_EQ(double(art["x"]), -w / 2) << parent << " is centred on its joint";
        EXPECT_LE(top, -w / 2) << parent << " does not cover its upper joint";
        std::map<int, Placed> parentAt;
        for (const auto& k : layers[i]["keys"]) {
            parentAt[k["frame"]] = {k["x"], k["y"], k["rot"]};
        }
        for (const auto& k : layers[i + 1]["keys"]) {
            const auto p = parentAt.find(k["frame"]);
            ASSERT_NE(p, parentAt.end()) << "the chain's pieces are keyed on the same frames";
            // The far joint in the parent's own space: back along the parent's rotation.
            const double dx = double(k["x"]) - p->second.x, dy = double(k["y"]) - p->second.y;
            const double a = -p->second.rot * std::numbers::pi / 180;
            const double lx = dx * std::cos(a) - dy * std::sin(a), ly = dx * std::sin(a) + dy * std::cos(a);
            ASSERT_NEAR(lx, 0, 0.05) << parent << " on frame " << k["frame"];
            ASSERT_LE(ly + w / 2, bottom + 0.05) // key positions are rounded to 0.01 px
                << parent << " on frame " << k["frame"] << " ends before its far joint's overlap";
        }
    }
    EXPECT_EQ(chains, 6) << "both arms' upper and both legs' two joints";
}

} // namespace

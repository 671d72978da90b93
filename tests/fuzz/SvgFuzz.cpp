// Any bytes as an art file, rasterised as the bitmap cache does (transparent, opaque, and at scale 2):
// a store of the size the art declares, within the size budget, or a LoadError naming the file.
#include "FuzzSupport.h"
#include "engine/ArtLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = fuzz::scratch() / "art";
    std::filesystem::create_directories(folder);
    fuzz::writeFile(folder / "fuzzed.svg", data, size);

    engine::ArtLibrary library(folder);
    for (const auto& [opaque, scale] : {std::pair{false, 1.0}, std::pair{true, 1.0}, std::pair{false, 2.0}}) {
        auto store = library.rasterize("fuzzed", opaque, scale);
        if (!store.ok()) {
            fuzz::check(store.error().file == library.fileOf("fuzzed").string(), "an error names the file");
            continue;
        }
        const engine::PixelStore& pixels = store.value();
        fuzz::check(pixels.width >= 1 && pixels.height >= 1, "a store has pixels");
        fuzz::check(pixels.width <= engine::ArtLibrary::kMaxArtSide &&
                        pixels.height <= engine::ArtLibrary::kMaxArtSide,
                    "a store within the budget");
        fuzz::check(pixels.pixels.size() == size_t(pixels.width) * size_t(pixels.height), "a whole bitmap");
    }
    return 0;
}

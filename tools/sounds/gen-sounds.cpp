// kiepura-gen-sounds <outdir>: synthesises the game's eight wave files into outdir, a folder
// relative to where the tool was started. Every noise has a fixed seed, so running it again gives
// byte-identical files. A folder or file that cannot be written ends it with status 1.
#include "cues.h"
#include "wave-file.h"
#include "ToolHelp.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

struct Cue {
    const char* fileName;     // UTF-8, as the game opens it below "aanet"
    sounds::Buffer (*make)();
};

constexpr Cue kCues[] = {
    {"start.wav", sounds::startJingle},
    {"Pyöräytys.wav", sounds::wheelSpin},
    {"Pyöräytys2.wav", sounds::fastWheelSpin},
    {"Taputus.wav", sounds::applause},
    {"Taputus2.wav", sounds::shortApplause},
    {"Väärin.wav", sounds::wrongBuzzer},
    {"Oikein.wav", sounds::rightFanfare},
    {"Ohi&Rosvo.wav", sounds::lostTrombone},
};

constexpr double kPeakDb = -1.0;
constexpr double kFadeIn = 0.003;
constexpr double kFadeOut = 0.03;

} // namespace

constexpr char Usage[] = "Käyttö: kiepura-gen-sounds <kansio>\n";

int main(int argc, char** argv)
{
    if (kp::tools::askedForHelp(argc, argv))
        return kp::tools::printHelp(Usage);
    if (argc != 2) {
        std::cerr << Usage;
        return 2;
    }
    const std::filesystem::path outDir(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::cerr << "Kansiota \"" << outDir.string() << "\" ei voi luoda: " << error.message() << '\n';
        return 1;
    }
    for (const Cue& cue : kCues) {
        sounds::Buffer buffer = cue.make();
        sounds::fadeEdges(buffer, kFadeIn, kFadeOut);
        sounds::normalise(buffer, kPeakDb);
        const std::filesystem::path path = outDir / cue.fileName;
        if (!sounds::writeWave(path, buffer)) {
            std::cerr << "Tiedostoa \"" << path.string() << "\" ei voi kirjoittaa.\n";
            return 1;
        }
        std::cout << cue.fileName << ": " << buffer.size() << " näytettä\n";
    }
    if (!std::cout.flush()) {
        std::cerr << "Vakiotulosteeseen ei voi kirjoittaa.\n";
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A catalogue of translations that is damaged, cut short, empty or missing is named
// in one line and the run goes on in Japanese: it never reaches the toolkit's
// translator, which trusts a catalogue's offsets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::Outcome;
using kelvasto_test::run_words;
using kelvasto_test::Scratch;
using kelvasto_test::slurp;

// The program, its libraries and its catalogues copied to a folder of their own,
// where its catalogue can be damaged without touching the build's.
class CopiedProgram {
public:
    explicit CopiedProgram(const Scratch& scratch) : folder_(scratch / "program") {
        const fs::path built = fs::path(KELVASTO_EXECUTABLE).parent_path();
        fs::create_directories(folder_ / "translations");
        for (const auto& entry : fs::directory_iterator(built)) {
            const std::string name = entry.path().filename().string();
            if (name == "kelvasto" || (name.starts_with("libkelvasto-") && name.ends_with(".so")))
                fs::copy_file(entry.path(), folder_ / name);
        }
        sound_ = slurp(built / "translations/kelvasto_en.qm");
    }

    const std::string& sound() const { return sound_; }
    fs::path catalogue() const { return folder_ / "translations/kelvasto_en.qm"; }

    void give_catalogue(const std::string& bytes) const {
        std::ofstream(catalogue(), std::ios::binary | std::ios::trunc) << bytes;
    }

    // --lang en --figure sar, the figure's SVG beside it.
    Outcome english_figure(std::string& svg) const {
        const fs::path picture = folder_ / "sar.svg";
        fs::remove(picture);
        Outcome o =
            run_words({(folder_ / "kelvasto").string(), "--lang", "en", "--figure", "sar", picture.string()});
        svg = slurp(picture);
        return o;
    }

private:
    fs::path folder_;
    std::string sound_;
};

// 500 bytes past the magic number overwritten at random, as a bad disk or copy might.
std::string overwritten(std::string bytes, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> place(16, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int i = 0; i < 500; ++i) bytes[place(random)] = static_cast<char>(value(random));
    return bytes;
}

TEST(DamagedCatalogue, IsNamedInOneLineAndTheRunGoesOnInJapanese) {
    const Scratch scratch;
    const CopiedProgram program(scratch);
    ASSERT_GT(program.sound().size(), 1000u);
    std::string svg;

    // The sound catalogue as built: English, and nothing said.
    program.give_catalogue(program.sound());
    const Outcome sound = program.english_figure(svg);
    ASSERT_EQ(sound.status, 0) << sound.err;
    EXPECT_EQ(sound.err, "");
    EXPECT_NE(svg.find("step"), std::string::npos);
    EXPECT_EQ(svg.find("ステップ"), std::string::npos);

    struct Damage {
        std::string what;
        std::optional<std::string> bytes;  // nothing: no catalogue at all
    };
    std::vector<Damage> damages{{"missing", std::nullopt},
                                {"empty", ""},
                                {"the magic number alone", program.sound().substr(0, 16)},
                                {"cut inside a block's header", program.sound().substr(0, 19)},
                                {"cut by one byte", program.sound().substr(0, program.sound().size() - 1)},
                                {"cut in half", program.sound().substr(0, program.sound().size() / 2)},
                                {"a byte too many", program.sound() + '\x01'}};
    for (unsigned seed = 0; seed < 60; ++seed)
        damages.push_back(
            {"500 bytes overwritten, seed " + std::to_string(seed), overwritten(program.sound(), seed)});
    const std::string line = "kelvasto: the catalogue " + program.catalogue().string() +
                             " is missing or damaged; going on in Japanese\n";
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        fs::remove(program.catalogue());
        if (damage.bytes) program.give_catalogue(*damage.bytes);
        const Outcome o = program.english_figure(svg);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.err, line);
        EXPECT_NE(svg.find("ステップ"), std::string::npos) << "the figure in Japanese";
    }
}

}  // namespace

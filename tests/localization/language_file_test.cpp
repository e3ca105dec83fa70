/*
 * Tests for reading the program's language files. The helpers at the top build the same text as
 * plain UTF-8, UTF-8 with a byte-order mark, or UTF-16LE with a mark. LanguageTexts::parse turns
 * such bytes into named sections of keys, which lookup, keysOf and sectionNames query with
 * ASCII-only case folding. LanguageFile wraps a path on disk. It reads the file one section at a
 * time, reads it again when its size or modification time changes, and follows setPath to another
 * file. The on-disk tests work in a temporary directory named after the process id.
 */
#include "localization/language_file.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vistrel {
namespace {

// Copies each character unchanged as one byte, with no mark, so a UTF-8 literal reaches the parser
// as UTF-8.
std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> utf8WithMark(std::string_view text) {
    // The UTF-8 byte-order mark, which the parser must drop rather than read as part of the first
    // line.
    std::vector<std::uint8_t> bytes{0xEF, 0xBB, 0xBF};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// Writes the UTF-16LE mark FF FE, then each code unit low byte first: u'ä' (0x00E4) becomes E4 00.
// A character beyond 0xFFFF, such as the emoji, is already two surrogate units in the string and
// is written as four bytes.
std::vector<std::uint8_t> utf16LeWithMark(std::u16string_view text) {
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

LanguageTexts parse(std::string_view text) {
    return LanguageTexts::parse(bytesOf(text));
}

struct EncodingCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// The same file in each encoding the reader accepts. The section header sits on the first line,
// right after the byte-order mark, where a mark taken for text would hide it.
TEST(LanguageFile, ReadsEveryAcceptedEncoding) {
    const std::string_view utf8 = "[Deutsch]\r\nSearch=Suche läuft…\r\nEmoji=😀 ok\r\n";
    const std::u16string_view utf16 = u"[Deutsch]\r\nSearch=Suche läuft…\r\nEmoji=😀 ok\r\n";
    const EncodingCase cases[] = {
        {"UTF-8 without mark", bytesOf(utf8)},
        {"UTF-8 with mark", utf8WithMark(utf8)},
        {"UTF-16LE with mark", utf16LeWithMark(utf16)},
    };
    for (const EncodingCase& encoding : cases) {
        // Labels any failure inside the loop with the encoding under test.
        SCOPED_TRACE(encoding.name);
        const LanguageTexts texts = LanguageTexts::parse(encoding.bytes);
        EXPECT_EQ(texts.lookup("Deutsch", "Search"), "Suche läuft…");
        EXPECT_EQ(texts.lookup("Deutsch", "Emoji"), "😀 ok");
        EXPECT_EQ(texts.sectionNames(), std::vector<std::string>{"Deutsch"});
    }
}

TEST(LanguageFile, MalformedUtf8BecomesReplacementCharacters) {
    // A lone continuation byte, a truncated sequence, an overlong form and an encoded surrogate.
    const LanguageTexts texts = parse("[s]\nk=a\x80"
                                      "b\xE2\x82"
                                      "c\xC0\xAF"
                                      "d\xED\xA0\x80"
                                      "e\n");
    // One U+FFFD per invalid piece: the lone 0x80 gives one and the truncated E2 82 gives one. C0
    // AF gives two, because C0 can never start a sequence. ED A0 80 gives three, one for each byte
    // of the encoded surrogate.
    EXPECT_EQ(texts.lookup("s", "k"), "a\uFFFDb\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFDe");
}

TEST(LanguageFile, NamesMatchWithoutRegardToAsciiCase) {
    const LanguageTexts texts = parse("[English]\nImage_Config_Hint=Set up\n[ÄBC]\nKey=x\n");
    EXPECT_EQ(texts.lookup("ENGLISH", "image_config_hint"), "Set up");
    EXPECT_EQ(texts.lookup("english", "IMAGE_CONFIG_HINT"), "Set up");
    // The bytes of Ä match exactly, while only "bc" against "BC" is folded.
    EXPECT_EQ(texts.lookup("Äbc", "KEY"), "x");
    EXPECT_EQ(texts.lookup("äbc", "Key"), ""); // only ASCII letters fold
}

TEST(LanguageFile, MissingSectionOrKeyYieldsEmptyText) {
    const LanguageTexts texts = parse("Orphan=before any section\n[English]\nOK=OK\nEmpty=\n");
    EXPECT_EQ(texts.lookup("German", "OK"), "");
    EXPECT_EQ(texts.lookup("English", "Cancel"), "");
    EXPECT_EQ(texts.lookup("English", "Empty"), "");
    // A key above the first section header belongs to no section, so even the empty section name
    // does not reach it.
    EXPECT_EQ(texts.lookup("", "Orphan"), "");
    // A default-constructed LanguageTexts holds no sections.
    EXPECT_EQ(LanguageTexts().lookup("English", "OK"), "");
}

TEST(LanguageFile, FirstSectionAndFirstKeyOfANameWin) {
    const LanguageTexts texts = parse("[English]\n"
                                      "OK=first\n"
                                      "ok=second\n"
                                      "[german]\n"
                                      "OK=Gut\n"
                                      "[ENGLISH]\n"
                                      "OK=third\n"
                                      "Cancel=only in the repeated section\n");
    // "ok" folds to the same name as "OK", so the second definition is ignored.
    EXPECT_EQ(texts.lookup("English", "OK"), "first");
    // A repeated section header is ignored as a whole, so keys that only it defines cannot be
    // found.
    EXPECT_EQ(texts.lookup("English", "Cancel"), "");
    EXPECT_EQ(texts.lookup("German", "OK"), "Gut");
    EXPECT_EQ(texts.keysOf("english"), std::vector<std::string>{"OK"});
    // Section names keep the spelling of their first header, in file order.
    EXPECT_EQ(texts.sectionNames(), (std::vector<std::string>{"English", "german"}));
}

// Semicolon lines are comments, even after leading blanks. Text after "]" is ignored, and names
// and values lose outer blanks and tabs. The value starts after the first "=". One matching pair
// of outer quotes is removed. Lines with no "=" or with an empty key are skipped, and a last line
// without a line end is still read.
TEST(LanguageFile, ReadsLinesAsThePlatformReaderDoes) {
    const LanguageTexts texts = parse("; comment=not a key\r\n"
                                      "  [ English ]  trailing\r\n"
                                      "  Title  =  Two  inner  blanks \t\r\n"
                                      "Join=a=b=c\r\n"
                                      "Quoted=\"  kept blanks  \"\r\n"
                                      "Half=\"open\r\n"
                                      "Single='x'\r\n"
                                      "\t;Also=a comment\r\n"
                                      "no equals sign\r\n"
                                      "=no key\r\n"
                                      "Last=no line end");
    EXPECT_EQ(texts.lookup("English", "Title"), "Two  inner  blanks");
    EXPECT_EQ(texts.lookup("English", "Join"), "a=b=c");
    EXPECT_EQ(texts.lookup("English", "Quoted"), "  kept blanks  ");
    EXPECT_EQ(texts.lookup("English", "Half"), "\"open");
    EXPECT_EQ(texts.lookup("English", "Single"), "x");
    EXPECT_EQ(texts.lookup("English", "Last"), "no line end");
    // keysOf lists keys in file order, leaving out skipped lines.
    EXPECT_EQ(texts.keysOf("English"),
              (std::vector<std::string>{"Title", "Join", "Quoted", "Half", "Single", "Last"}));
}

std::string repeated(std::string_view text, std::size_t count) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// Values are cut to 511 UTF-16 code units; a surrogate pair straddling the cut is dropped whole.
TEST(LanguageFile, CutsValuesTo511CodeUnits) {
    // One code point: four UTF-8 bytes but two UTF-16 units.
    const std::string pair = "😀"; // two UTF-16 code units
    struct Case {
        const char* name;
        std::string value;
        std::string expected;
    };
    // 509 x plus the pair makes exactly 511 units, so the pair stays and y is cut. 510 x plus the
    // pair makes 512, so the pair is dropped and 510 x remain. Each 中 is three bytes but one unit,
    // so 511 of them remain: the limit counts units, not bytes.
    const Case cases[] = {
        {"exactly 511", repeated("x", 511), repeated("x", 511)},
        {"longer", repeated("x", 600), repeated("x", 511)},
        {"pair ends at 511", repeated("x", 509) + pair + "y", repeated("x", 509) + pair},
        {"pair straddles 511", repeated("x", 510) + pair, repeated("x", 510)},
        {"three-byte characters", repeated("中", 600), repeated("中", 511)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse("[s]\nk=" + c.value + "\n").lookup("s", "k"), c.expected);
    }
}

class LanguageFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs in separate processes in separate directories.
        directory_ = std::filesystem::temp_directory_path() /
                     ("vistrel_language_file_" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
        path_ = directory_ / "Language.ini";
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    void write(std::string_view text) {
        // Binary mode writes the bytes exactly, and trunc makes each write replace the whole file.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path directory_;
    std::filesystem::path path_;
};

// A path with no file behaves like an empty file and yields empty text.
TEST_F(LanguageFileOnDisk, MissingFileYieldsEmptyText) {
    LanguageFile file(path_);
    EXPECT_EQ(file.lookup("English", "OK"), "");
}

TEST_F(LanguageFileOnDisk, ReadsTheFileAgainWhenItChanges) {
    write("[English]\nOK=OK\n");
    LanguageFile file(path_);
    EXPECT_EQ(file.lookup("English", "OK"), "OK");

    // "Okay" is one byte longer than "OK", so the size alone shows the change.
    write("[English]\nOK=Okay\n"); // another size
    EXPECT_EQ(file.lookup("English", "OK"), "Okay");

    const auto modified = std::filesystem::last_write_time(path_);
    write("[English]\nOK=Fine\n"); // the same size: only the time tells
    // Moving the time two seconds ahead makes it differ from the stored one, even where the file
    // system's time resolution would give the new write the old stamp.
    std::filesystem::last_write_time(path_, modified + std::chrono::seconds(2));
    EXPECT_EQ(file.lookup("English", "OK"), "Fine");

    // After removal, lookups find nothing, and a file created again at the path is read.
    std::filesystem::remove(path_);
    EXPECT_EQ(file.lookup("English", "OK"), "");
    write("[English]\nOK=Back\n");
    EXPECT_EQ(file.lookup("English", "OK"), "Back");
}

// The file is read one section at a time, at the section's first lookup: in any order, each
// lookup finds what a reading of the whole file finds, and a change reaches every section.
TEST_F(LanguageFileOnDisk, ReadsEachSectionAsTheWholeFileReads) {
    // The text holds a key before any section, a repeated section with an extra key and a section
    // with an empty name. The loop queries them in mixed order and case, plus "Deutsch", which is
    // absent.
    const std::string text = "OK=before any section\n[English]\nOK=first\n[german]\nOK=Gut\n"
                             "[ENGLISH]\nOK=second\nCancel=late\n[]\nOK=unnamed\n";
    write(text);
    const LanguageTexts whole = LanguageTexts::parse(bytesOf(text));
    LanguageFile file(path_);
    for (const auto& [section, key] :
         std::vector<std::pair<std::string, std::string>>{{"german", "OK"},
                                                          {"english", "ok"},
                                                          {"English", "Cancel"},
                                                          {"", "OK"},
                                                          {"GERMAN", "ok"},
                                                          {"Deutsch", "OK"}}) {
        EXPECT_EQ(file.lookup(section, key), whole.lookup(section, key)) << section << '/' << key;
    }
    EXPECT_EQ(file.lookup("English", "OK"), "first");

    // A different size, so the change is seen, and both sections must be read again.
    write("[English]\nOK=changed\n[german]\nOK=Anders\n");
    EXPECT_EQ(file.lookup("German", "OK"), "Anders");
    EXPECT_EQ(file.lookup("English", "OK"), "changed");
}

TEST_F(LanguageFileOnDisk, FollowsANewPath) {
    write("[English]\nOK=here\n");
    // The constructor accepts a path where no file exists; setPath later points the same object at
    // the written file.
    LanguageFile file(directory_ / "elsewhere.ini");
    EXPECT_EQ(file.lookup("English", "OK"), "");
    file.setPath(path_);
    EXPECT_EQ(file.lookup("English", "OK"), "here");
}

} // namespace
} // namespace vistrel

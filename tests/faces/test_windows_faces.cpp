#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "windows_fonts.h"

namespace brelin::test {
namespace {

// A shipped face as Windows lists it: the family of its name table (name 1, which Windows
// groups faces by) and its weight class.
struct ShippedFace {
    std::string file;
    std::string family;
    int weight = 0;
};

std::uint32_t bigEndian(const std::string& data, std::size_t at, int bytes) {
    if (at + bytes > data.size()) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
    return value;
}

ShippedFace readFace(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ShippedFace face{path.substr(path.rfind('/') + 1), "", 0};
    std::size_t names = 0, os2 = 0;
    for (std::uint32_t i = 0, tables = bigEndian(data, 4, 2); i < tables; ++i) {
        const std::string tag = data.substr(12 + 16 * i, 4);
        const std::size_t offset = bigEndian(data, 12 + 16 * i + 8, 4);
        if (tag == "name") names = offset;
        if (tag == "OS/2") os2 = offset;
    }
    if (names) {
        const std::size_t strings = names + bigEndian(data, names + 4, 2);
        for (std::uint32_t i = 0, count = bigEndian(data, names + 2, 2); i < count; ++i) {
            const std::size_t record = names + 6 + 12 * i;
            // The Windows platform's English family name, in UTF-16 (ASCII here).
            if (bigEndian(data, record, 2) != 3 || bigEndian(data, record + 4, 2) != 0x409 ||
                bigEndian(data, record + 6, 2) != 1)
                continue;
            const std::size_t length = bigEndian(data, record + 8, 2);
            const std::size_t at = strings + bigEndian(data, record + 10, 2);
            for (std::size_t c = 1; c < length && at + c < data.size(); c += 2)
                face.family += data[at + c];
            break;
        }
    }
    if (os2) face.weight = static_cast<int>(bigEndian(data, os2 + 4, 2));
    return face;
}

std::vector<ShippedFace> shippedFaces() {
    std::vector<ShippedFace> faces;
    const std::string paths = BRELIN_WINDOWS_FONT_PATHS;
    for (std::size_t start = 0; start <= paths.size();) {
        const std::size_t end = std::min(paths.find('|', start), paths.size());
        faces.push_back(readFace(paths.substr(start, end - start)));
        start = end + 1;
    }
    return faces;
}

bool ships(const std::vector<ShippedFace>& faces, const QString& family) {
    return std::any_of(faces.begin(), faces.end(),
                       [&](const ShippedFace& f) { return f.family == family.toStdString(); });
}

// The faces of Windows itself, and Bookman Old Style of the office suites, as Windows
// spells them.
const std::set<QString> kWindowsFaces = {
    "Arial",  "Bookman Old Style", "MS Sans Serif", "Microsoft Sans Serif",
    "System", "Segoe UI",          "Tahoma",
};

TEST(WindowsFaces, TheShippedFacesAreReadAsWindowsListsThem) {
    const auto faces = shippedFaces();
    ASSERT_EQ(faces.size(), 4u);
    for (const ShippedFace& f : faces) {
        EXPECT_FALSE(f.family.empty()) << f.file;
        EXPECT_GT(f.weight, 0) << f.file;
    }
    QStringList files;
    for (const ShippedFace& f : faces) files.append(QString::fromStdString(f.file));
    EXPECT_EQ(windowsShippedFaces(), files);
}

// Each family asked for is one Windows has or one that ships, spelled as it lists it; the
// last one ships, so that no machine falls back to a face of its own choosing.
TEST(WindowsFaces, EveryFamilyAskedForIsAWindowsFaceOrShips) {
    const auto faces = shippedFaces();
    std::vector<QStringList> lists;
    for (Face face : {Face::Arial, Face::BookmanOldStyle, Face::System, Face::MsSansSerif})
        for (bool bold : {false, true}) lists.push_back(windowsFaces({face, 10, bold}).families);
    lists.push_back(windowsMessageFamilies("Segoe UI"));
    for (const QStringList& families : lists) {
        ASSERT_FALSE(families.isEmpty());
        for (const QString& family : families)
            EXPECT_TRUE(kWindowsFaces.count(family) || ships(faces, family))
                << family.toStdString() << " is neither a face of Windows nor a shipped one";
        EXPECT_TRUE(ships(faces, families.last())) << families.join(", ").toStdString();
    }
}

struct FallbackCase {
    Face face;
    bool bold;
    const char* own;      // the record's face as Windows names it
    const char* shipped;  // the shipped family in its place
    int shippedWeight;    // the weight of the shipped face the weight asked for takes
};

// Where the record's face is missing, the shipped family takes its place in the weight of
// the record: of that family's faces, the one nearest the weight asked for.
TEST(WindowsFaces, WhereTheRecordsFaceIsMissingAShippedFaceOfItsWeightStandsIn) {
    const FallbackCase cases[] = {
        {Face::Arial, false, "Arial", "Liberation Sans", 400},
        {Face::Arial, true, "Arial", "Liberation Sans", 700},
        {Face::BookmanOldStyle, false, "Bookman Old Style", "URW Bookman", 300},
        {Face::BookmanOldStyle, true, "Bookman Old Style", "URW Bookman", 600},
        {Face::MsSansSerif, false, "MS Sans Serif", "Liberation Sans", 400},
        {Face::System, true, "System", "Liberation Sans", 700},
    };
    const auto faces = shippedFaces();
    for (const auto& c : cases) {
        const WindowsFaces asked = windowsFaces({c.face, 12, c.bold});
        const std::string what = std::string(c.own) + (c.bold ? " bold" : " regular");
        EXPECT_EQ(asked.families.first(), c.own) << what;
        const auto fallback = std::find_if(asked.families.begin(), asked.families.end(),
                                           [&](const QString& f) { return ships(faces, f); });
        ASSERT_NE(fallback, asked.families.end()) << what;
        EXPECT_EQ(fallback->toStdString(), c.shipped) << what;
        // Asked at exactly a face's weight, a matcher that goes by weight cannot take the
        // other face of the family, whichever way it breaks ties.
        int nearest = 0;
        for (const ShippedFace& f : faces)
            if (f.family == c.shipped &&
                (!nearest || std::abs(f.weight - asked.weight) < std::abs(nearest - asked.weight)))
                nearest = f.weight;
        EXPECT_EQ(nearest, c.shippedWeight) << what;
        EXPECT_EQ(nearest, asked.weight) << what;
        EXPECT_EQ(asked.weight >= QFont::DemiBold, c.bold) << what;
        EXPECT_EQ(asked.hint, c.face == Face::BookmanOldStyle ? QFont::Serif : QFont::SansSerif);
    }
}

// The message box's text: the system's face, else the ones Windows has used for messages,
// else the shipped sans face; never twice the same, never an empty name.
TEST(WindowsFaces, AMessageFallsBackToSansFaces) {
    EXPECT_EQ(windowsMessageFamilies("Tahoma"),
              QStringList({"Tahoma", "Segoe UI", "Liberation Sans"}));
    EXPECT_EQ(windowsMessageFamilies("Segoe UI"),
              QStringList({"Segoe UI", "Tahoma", "Liberation Sans"}));
    EXPECT_EQ(windowsMessageFamilies(""), QStringList({"Segoe UI", "Tahoma", "Liberation Sans"}));
}

}  // namespace
}  // namespace brelin::test

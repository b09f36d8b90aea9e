// The desktop's view of the program: the shared-mime-info types of test and
// profile files and the menu entry that opens tests.

#include "files/ProfileFile.h"
#include "files/TestFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <map>
#include <string>

namespace {

const QDir Packaging(QUISTRA_SOURCE_DIR "/packaging");

struct TMimeType {
    std::string Glob;
    std::string Icon;
    std::string Magic;
    std::string PolishComment;
};

// Reads the MIME package; fails the test when the XML is not well-formed.
std::map<std::string, TMimeType> ReadMimeTypes() {
    QFile file(Packaging.filePath("ardelven-quistra.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<std::string, TMimeType> types;
    std::string current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attribute = [&xml](const char* name) {
            return xml.attributes().value(name).toString().toStdString();
        };
        if (xml.name() == u"mime-type") {
            current = attribute("type");
        } else if (xml.name() == u"glob") {
            types[current].Glob = attribute("pattern");
        } else if (xml.name() == u"icon") {
            types[current].Icon = attribute("name");
        } else if (xml.name() == u"match") {
            types[current].Magic = attribute("value");
        } else if (xml.name() == u"comment" && attribute("xml:lang") == "pl") {
            types[current].PolishComment = xml.readElementText().toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    return types;
}

TEST(DesktopFilesTest, MimeTypesNameTheGlobsIconsAndFileIdentifiers) {
    const std::map<std::string, TMimeType> types = ReadMimeTypes();
    ASSERT_EQ(types.size(), 2u);
    const TMimeType& test = types.at("application/x-ardelven-quistra-test");
    const TMimeType& profile = types.at("application/x-ardelven-quistra-profile");
    EXPECT_EQ(test.Glob, "*.sdn");
    EXPECT_EQ(profile.Glob, "*.pg");
    // The magic is the identifier every file of the type starts with.
    EXPECT_EQ(test.Magic, std::string(TestFileIdentifier));
    EXPECT_EQ(profile.Magic, std::string(ProfileFileIdentifier));
    EXPECT_EQ(test.PolishComment, "Badanie Ardelven Quistra");
    for (const TMimeType* type : {&test, &profile})
        EXPECT_TRUE(Packaging.exists(QString::fromStdString("icons/" + type->Icon + ".svg")))
            << type->Icon;
}

TEST(DesktopFilesTest, SamplesStartWithTheIdentifierTheMagicMatches) {
    const QDir samples(QUISTRA_SOURCE_DIR "/samples");
    const QStringList files = samples.entryList({"*.sdn"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(samples.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(qint64(TestFileIdentifier.size())).toStdString(),
                  std::string(TestFileIdentifier))
            << name.toStdString();
    }
}

// The keys of a desktop entry file (one group), as written.
std::map<std::string, std::string> ReadDesktopEntry(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<std::string, std::string> keys;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith('#'))
            keys[line.left(equals).toStdString()] = line.mid(equals + 1).toStdString();
    }
    return keys;
}

TEST(DesktopFilesTest, MenuEntryOpensTestsInBothLanguages) {
    std::map<std::string, std::string> entry =
        ReadDesktopEntry(Packaging.filePath("ardelven-quistra.desktop"));
    EXPECT_EQ(entry["Exec"], "ardelven-quistra %f");
    EXPECT_EQ(entry["Icon"], "ardelven-quistra");
    EXPECT_TRUE(Packaging.exists("icons/ardelven-quistra.svg"));
    EXPECT_EQ(entry["MimeType"], "application/x-ardelven-quistra-test;");
    for (const char* key :
         {"Name", "Name[pl]", "GenericName", "GenericName[pl]", "Comment", "Comment[pl]"})
        EXPECT_FALSE(entry[key].empty()) << key;
    EXPECT_NE(entry["Comment"], entry["Comment[pl]"]);
    EXPECT_NE(entry["GenericName"], entry["GenericName[pl]"]);
}

} // namespace

/*
 * Tests the reading of the installation file: name=value lines parsed from raw text, the catalogue
 * password, and settings read from veldrin.ini in the program folder with built-in values as
 * fallback. The fixture class points the program folder at a fresh temporary folder for each test
 * and clears that setting afterwards. The last test compares the identity read from the built
 * program folder with the identity the program has built in.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/Common.h"
#include "core/Installation.h"
#include "core/PneumaticData.h"
#include "core/db/Database.h"
#include "core/db/InstallationFile.h"
#include "tests/core/NamedPipe.h"

using namespace veldrin;

namespace {

TEST(InstallationFileTest, ValueOfANamedLine) {
    struct Case {
        const char* name;
        const char* content;
        const char* setting;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"plain", "MakerName=Varnholt\n", "MakerName", "Varnholt"},
        {"blanks and = kept", "MakerSlogan= Up = down \n", "MakerSlogan", " Up = down "},
        {"CR LF, last line without end", "A=1\r\nMakerName=Varnholt", "MakerName", "Varnholt"},
        {"empty value", "MakerEmail=\n", "MakerEmail", ""},
        {"missing", "MakerName=Varnholt\n", "MakerEmail", std::nullopt},
        {"first line counts", "MakerName=A\nMakerName=B\n", "MakerName", "A"},
        // A longer name that starts with the one asked for is another setting.
        {"prefix of another name", "MakerNameShort=V\n", "MakerName", std::nullopt},
        {"comment", "#MakerName=Old\nMakerName=New\n", "MakerName", "New"},
        {"name not at line start", " MakerName=V\n", "MakerName", std::nullopt},
        {"UTF-8 passes through", "MakerAddress=Rue du Lac 4, Genève\n", "MakerAddress",
         "Rue du Lac 4, Genève"},
    };
    for (const Case& c : cases) {
        // The optional result is compared, so a missing line (nullopt) is told apart from a line
        // with an empty value.
        EXPECT_EQ(InstallationValueOf(c.content, c.setting), c.value) << c.name;
    }
}

TEST(InstallationFileTest, CataloguePasswordNeedsAValue) {
    EXPECT_EQ(CataloguePasswordOf("MakerName=V\nCataloguePassword=Wexford7\r\n"), "Wexford7");
    // An empty value counts as no password, whereas InstallationValueOf gives an empty string for
    // it.
    EXPECT_EQ(CataloguePasswordOf("CataloguePassword=\n"), std::nullopt);
    EXPECT_EQ(CataloguePasswordOf("MakerName=V\n"), std::nullopt);
}

class InstallationSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // When the temporary folder could not be made, the test stops here before anything is
        // read.
        ASSERT_TRUE(m_folder.isValid());
        SetProgramFolder(m_folder.path());
    }
    // Clearing the setting keeps later tests from reading this temporary folder after it is
    // removed.
    void TearDown() override { SetProgramFolder(QString()); }

    QString FilePath(const char* name) const {
        return m_folder.filePath(QString::fromLatin1(name));
    }

    void WriteIni(const QByteArray& content) {
        QFile file(m_folder.filePath(QStringLiteral("veldrin.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(InstallationSettingTest, BuiltInValueStandsInForAMissingFileOrLine) {
    const QString builtIn = QStringLiteral("built in");
    EXPECT_EQ(InstallationSetting("MakerSlogan", builtIn), builtIn);  // no file

    WriteIni("CataloguePassword=x\nMakerSlogan=Moving on\nMakerEmail=\nMakerAddress=Genève\n");
    EXPECT_EQ(InstallationSetting("MakerSlogan", builtIn), QStringLiteral("Moving on"));
    // A line present with no value gives an empty string, not the built-in value.
    EXPECT_EQ(InstallationSetting("MakerEmail", builtIn), QString());  // left empty on purpose
    EXPECT_EQ(InstallationSetting("MakerAddress", builtIn), QStringLiteral("Genève"));
    // A line the file lacks falls back to the built-in value.
    EXPECT_EQ(InstallationSetting("MakerTelephone", builtIn), builtIn);

    const MakerIdentity maker = Maker();
    EXPECT_EQ(maker.Slogan, QStringLiteral("Moving on"));
    EXPECT_EQ(maker.Email, QString());
    // The lines the file lacks take the values the program was built with.
    EXPECT_FALSE(maker.Name.isEmpty());
    EXPECT_FALSE(maker.WebAddress.isEmpty());
    EXPECT_EQ(MakerWebAddress(), maker.WebAddress);
}

TEST_F(InstallationSettingTest, AnInstallationFileThatIsAPipeIsTakenAsMissing) {
    // Read, a pipe would wait for a writer: the report pages would not load, nor the sizing.
    const test::NamedPipe pipe(FilePath("veldrin.ini"),
                               "CataloguePassword=piped\nMakerSlogan=Piped\n");
    ASSERT_TRUE(pipe.made());
    const QString builtIn = QStringLiteral("built in");
    // The pipe is taken as a missing file, so the built-in value comes back instead of the read
    // waiting.
    EXPECT_EQ(InstallationSetting("MakerSlogan", builtIn), builtIn);
    try {
        // With the file taken as missing, CataloguePassword throws a DbError with code NoPassword.
        CataloguePassword();
        ADD_FAILURE() << "a password read from a pipe";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Code(), DbErrorCode::NoPassword);
        EXPECT_TRUE(e.Description().endsWith(QStringLiteral("\" is missing or cannot be read.")))
            << e.Description().toStdString();
    }
}

// The build writes the whole identity beside the catalogue password, with the same values the
// program has built in.
TEST(InstallationBuildTest, ProgramFolderNamesTheMaker) {
    // VELDRIN_PROGRAM_DIR is a compile-time path to the built program folder holding the
    // installation file.
    SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
    const MakerIdentity fromFile = Maker();
    QTemporaryDir empty;
    // The empty folder has no installation file, so Maker gives only the built-in values.
    SetProgramFolder(empty.path());
    const MakerIdentity builtIn = Maker();
    SetProgramFolder(QString());

    EXPECT_EQ(fromFile.Name, QStringLiteral("Varnholt"));
    for (const QString& text : {fromFile.Slogan, fromFile.Products, fromFile.Address,
                                fromFile.Telephone, fromFile.Email, fromFile.WebAddress}) {
        EXPECT_FALSE(text.isEmpty());
    }
    // The values written by the build must equal the ones built into the program.
    EXPECT_EQ(fromFile, builtIn);
}

}  // namespace

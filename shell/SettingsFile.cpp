#include "shell/SettingsFile.h"

#include <array>
#include <variant>

#include "core/FileItems.h"

namespace veldrin {
namespace {

using FieldRef =
    std::variant<QString ProgramSettings::*, int ProgramSettings::*, float ProgramSettings::*>;

/// The fourteen values in file order.
const std::array<FieldRef, 14> Fields = {
    &ProgramSettings::DefaultCustomer,    &ProgramSettings::DisplayPrice,
    &ProgramSettings::DefaultDistributor, &ProgramSettings::ExchangeRate,
    &ProgramSettings::ShowFailed,         &ProgramSettings::MatchCount,
    &ProgramSettings::Language,           &ProgramSettings::CurrencyName,
    &ProgramSettings::ReservedSingle,     &ProgramSettings::DefaultEngineer,
    &ProgramSettings::ReservedInteger,    &ProgramSettings::UnitSystem,
    &ProgramSettings::LogoFile,           &ProgramSettings::DefaultDescription,
};

/// Settings files are small: anything larger is not one. Six texts typed into the program's
/// fields, of at most 32767 characters at up to three bytes a character, take under 600 KiB.
constexpr qint64 MaxSettingsFileSize = 4 * 1024 * 1024;

// A text written without its quotes (a file edited by hand) is that text.
void ReadValue(FileItemReader& reader, QString& field) { field = reader.TextOrBare(u"setting"); }
void ReadValue(FileItemReader& reader, int& field) { field = reader.Integer(u"setting"); }
void ReadValue(FileItemReader& reader, float& field) { field = reader.Single(u"setting"); }

void WriteValue(FileItemWriter& writer, const QString& value) { writer.Text(value); }
void WriteValue(FileItemWriter& writer, int value) { writer.Integer(value); }
void WriteValue(FileItemWriter& writer, float value) { writer.Single(value); }

}  // namespace

void ApplySettingsDefaults(ProgramSettings& s) {
    s.DefaultCustomer.clear();
    s.DisplayPrice = 1;
    s.DefaultDistributor.clear();
    s.ExchangeRate = 1.0f;
    s.ShowFailed = 1;
    s.MatchCount = 15;
    s.Language = QStringLiteral("English");
    s.CurrencyName = QStringLiteral("US Dollars");
    s.ReservedSingle = 1.0f;
    s.DefaultEngineer.clear();
    s.ReservedInteger = 0;
    s.UnitSystem = QStringLiteral("English");
}

bool ReadSettingsFile(const QString& path, ProgramSettings& settings) {
    QByteArray bytes;
    bool complete = ReadWholeFile(path, MaxSettingsFileSize, bytes, nullptr);
    if (complete) {
        // Each value goes into its field as it is read, so a failure keeps those before it.
        FileItemReader reader(DecodeFileText(bytes));
        try {
            for (const FieldRef& field : Fields) {
                std::visit([&](auto member) { ReadValue(reader, settings.*member); }, field);
            }
        } catch (const FileItemError&) {
            complete = false;
        }
    }
    if (!complete) ApplySettingsDefaults(settings);
    // The sizing, the listing, the stroke test and the order code all read the unit system: a
    // text the program cannot use is read as Metric, as the units page takes any text but
    // "English", so that one run never mixes two readings.
    if (settings.UnitSystem != QLatin1String("English") &&
        settings.UnitSystem != QLatin1String("Metric")) {
        settings.UnitSystem = QStringLiteral("Metric");
    }
    return complete;
}

bool WriteSettingsFile(const QString& path, const ProgramSettings& settings, QString* error) {
    FileItemWriter writer;
    for (const FieldRef& field : Fields) {
        std::visit([&](auto member) { WriteValue(writer, settings.*member); }, field);
        writer.EndLine();
    }
    QString reason;
    if (WriteWholeFile(path, writer.Utf8(), &reason)) return true;
    if (error) *error = reason;
    return false;
}

}  // namespace veldrin

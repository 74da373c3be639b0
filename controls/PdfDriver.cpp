/*
 * Keeps the chosen flag, file name, page layout and resolution that Begin hands to a new PageSink,
 * and owns that sink from a successful Begin until End or Reset drops it; why Begin or End failed
 * is kept as text in m_error.
 */
#include "controls/PdfDriver.h"

#include <QPageSize>

#include "controls/ReportPrinter.h"

namespace veldrin {

PdfDriver::PdfDriver()
    : m_layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()) {}

PdfDriver::~PdfDriver() { Reset(); }

void PdfDriver::ChooseDriver() { m_chosen = true; }

void PdfDriver::SetFileName(const QString& path) { m_fileName = path; }

void PdfDriver::SetOptions(const QPageLayout& layout, int resolution) {
    m_layout = layout;
    m_resolution = resolution;
}

bool PdfDriver::Begin() {
    m_error.clear();
    // A failed Begin leaves no sink from an earlier run behind.
    m_pages.reset();
    if (!m_chosen) {
        m_error = QStringLiteral("The PDF printer has not been chosen.");
        return false;
    }
    if (m_fileName.isEmpty()) {
        m_error = QStringLiteral("No file has been named.");
        return false;
    }
    auto pages = std::make_unique<PageSink>(m_fileName, m_layout, m_resolution);
    if (!pages->begin()) {
        m_error = pages->errorText();
        return false;
    }
    m_pages = std::move(pages);
    return true;
}

PageSink& PdfDriver::Pages() {
    if (!m_pages) {
        // Before Begin the sheets go nowhere: a sink that was never begun refuses them.
        m_pages = std::make_unique<PageSink>(QString(), m_layout, m_resolution);
    }
    return *m_pages;
}

bool PdfDriver::End() {
    if (!m_pages) {
        m_error = QStringLiteral("The PDF file has not been started.");
        return false;
    }
    const bool ended = m_pages->end();
    if (!ended) m_error = m_pages->errorText();
    // The sink goes whether or not it ended, so a second End reports that the file was not
    // started.
    m_pages.reset();
    return ended;
}

QString PdfDriver::ErrorText() const {
    // A reason from Begin or End comes first; without one, a live sink's own text tells why a
    // sheet failed.
    return m_error.isEmpty() && m_pages ? m_pages->errorText() : m_error;
}

void PdfDriver::Reset() {
    m_pages.reset();
    m_chosen = false;
    m_fileName.clear();
    m_error.clear();
}

}  // namespace veldrin

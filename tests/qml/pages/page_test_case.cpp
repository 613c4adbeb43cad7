/*
 * Gives each test, and each data row of a test, a newly built and filled PageFixture. A page that
 * fails to load fails init() with its error text, and document warnings left by a test fail it in
 * cleanup().
 */
#include "page_test_case.h"

#include <QtTest>

namespace PagesTest {

PageTestCase::PageTestCase(const QString& pageFile, Fill fill)
    : m_pageFile(pageFile)
    , m_fill(fill)
{
}

PageTestCase::~PageTestCase() = default;

void PageTestCase::initTestCase()
{
    QmlTest::prepareProgramTypes();
}

void PageTestCase::init()
{
    m_page.reset();
    m_page = std::make_unique<PageFixture>(m_pageFile);
    QVERIFY2(m_page->page(), qPrintable(m_page->loadErrors()));
    (m_page.get()->*m_fill)();
}

void PageTestCase::cleanup()
{
    // Taken before the page goes, which ends the recording.
    const QStringList warnings = m_page->documentWarnings();
    m_page.reset();
    // Compared last, because a failing QCOMPARE returns at once and would leave the page alive.
    QCOMPARE(warnings, QStringList());
}

} // namespace PagesTest

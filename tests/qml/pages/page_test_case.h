#pragma once

#include "page_fixture.h"

#include <QObject>
#include <QString>

#include <memory>

namespace PagesTest {

// The frame of a page's test program: every test starts from the page as loading
// the test model leaves it, and no test may leave an error of a QML document behind.
class PageTestCase : public QObject
{
    Q_OBJECT

public:
    using Fill = void (PageFixture::*)();

    PageTestCase(const QString& pageFile, Fill fill);
    ~PageTestCase() override;

protected:
    PageFixture& page() { return *m_page; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    QString m_pageFile;
    Fill m_fill;
    std::unique_ptr<PageFixture> m_page;
};

} // namespace PagesTest

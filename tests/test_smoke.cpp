/*
 * Checks that the main window exists in the running test application and has its default size of
 * 514 by 400.
 */
#include "TestSupport.h"

#include "caller/BingoWindow.h"

class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowOpens()
    {
        BingoWindow* w = BingoWindow::Instance();
        QVERIFY(w);
        QCOMPARE(w->Width(), 514);
        QCOMPARE(w->Height(), 400);
    }
};

TAVREL_TEST_MAIN(SmokeTest)
#include "test_smoke.moc"

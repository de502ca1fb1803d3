/*
 * Tests the bingo game model on its own. ResetGame fills BingoNumbers with a shuffled order of 1
 * to 75 for style 0, or 1 to 90 for any other style, and sets Position to -1. CallNumber only
 * raises Position. GetCurrentNumber reads the order at Position and GetPreviousNumber reads it at
 * Position - 1, and each gives 0 outside the order. HasBeenCalled is true for the numbers before
 * Position. GetBingoLetter reads the call style from the shared BingoWindow instance rather than
 * from the game, so init puts that style back before each test.
 */
#include "TestSupport.h"

#include "caller/BingoGame.h"
#include "caller/BingoWindow.h"

#include <QSet>

class GameModelTest : public QObject {
    Q_OBJECT

    static QSet<qint64> asSet(const QVector<qint64>& v) { return QSet<qint64>(v.begin(), v.end()); }
    // Inclusive at both ends: range(1, 3) holds 1, 2 and 3.
    static QSet<qint64> range(qint64 from, qint64 to)
    {
        QSet<qint64> s;
        for (qint64 n = from; n <= to; ++n)
            s.insert(n);
        return s;
    }

private slots:
    // CallStyle lives on the window singleton and outlasts a test. letters() changes it, so each
    // test starts again from American.
    void init() { BingoWindow::Instance()->CallStyle = 0; }

    void createdEmpty()
    {
        BingoGame game;
        QVERIFY(game.BingoNumbers.isEmpty());
        QCOMPARE(game.Position, 0);
        // A game that has never been reset already reports style 1, with no numbers and Position
        // 0.
        QCOMPARE(game.GameStyle, 1);
        QCOMPARE(game.GetCurrentNumber(), 0);
        QCOMPARE(game.GetPreviousNumber(), 0);
    }

    void resetHoldsTheFullSet_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<qint64>("count");
        QTest::newRow("American") << qint64(0) << qint64(75);
        QTest::newRow("British") << qint64(1) << qint64(90);
        QTest::newRow("British (Modified)") << qint64(2) << qint64(90);
        // Style 0 is the only one that gives 75 numbers; any other value, negative ones included,
        // gives the 90-number set.
        QTest::newRow("any other style") << qint64(7) << qint64(90);
        QTest::newRow("negative style") << qint64(-1) << qint64(90);
    }
    void resetHoldsTheFullSet()
    {
        QFETCH(qint64, style);
        QFETCH(qint64, count);
        BingoGame game;
        game.ResetGame(style);
        QCOMPARE(game.BingoNumbers.size(), count);
        QCOMPARE(asSet(game.BingoNumbers), range(1, count));
        // -1 means nothing has been drawn yet, which is why the current and previous numbers are
        // both 0.
        QCOMPARE(game.Position, -1);
        QCOMPARE(game.GetCurrentNumber(), 0);
        QCOMPARE(game.GetPreviousNumber(), 0);
        QVERIFY(!game.IsGameOver());
        for (qint64 n = 1; n <= count; ++n)
            QVERIFY(!game.HasBeenCalled(n));
    }

    void eachResetShufflesAnew()
    {
        BingoGame game;
        game.ResetGame(1);
        const QVector<qint64> first = game.BingoNumbers;
        int different = 0;
        for (int i = 0; i < 5; ++i) {
            game.ResetGame(1);
            QCOMPARE(asSet(game.BingoNumbers), range(1, 90));
            // Adds 1 for each reset whose order differs from the first one.
            different += game.BingoNumbers != first;
        }
        // Two equal orders of 90 numbers in a row are practically impossible.
        QVERIFY(different >= 4);
        // The first order is also not the plain order 1 to 90, so the reset shuffled it.
        QVERIFY(first != [] { QVector<qint64> v; for (qint64 n = 1; n <= 90; ++n) v.append(n); return v; }());
    }

    void positionsThroughAGame_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("current");   // index into the draw order, -1 for 0
        QTest::addColumn<qint64>("previous");  // index into the draw order, -1 for 0
        QTest::addColumn<int>("calledCount");
        QTest::addColumn<bool>("gameOver");
        QTest::newRow("ready") << qint64(-1) << qint64(-1) << qint64(-1) << 0 << false;
        QTest::newRow("first drawn, nothing shown") << qint64(0) << qint64(0) << qint64(-1) << 0 << false;
        QTest::newRow("first shown") << qint64(1) << qint64(1) << qint64(0) << 1 << false;
        QTest::newRow("second to last prepared") << qint64(73) << qint64(73) << qint64(72) << 73 << false;
        // The game is already over once the last number is prepared at index 74, before it has
        // been shown.
        QTest::newRow("last prepared") << qint64(74) << qint64(74) << qint64(73) << 74 << true;
        QTest::newRow("last shown") << qint64(75) << qint64(-1) << qint64(74) << 75 << true;
        // At 76 both reads fall outside the order and give 0, while the called count stays at 75.
        QTest::newRow("past the end") << qint64(76) << qint64(-1) << qint64(-1) << 75 << true;
    }
    void positionsThroughAGame()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, current);
        QFETCH(qint64, previous);
        QFETCH(int, calledCount);
        QFETCH(bool, gameOver);
        BingoGame game;
        game.ResetGame(0);
        // Sets Position directly, so each stage of a game is reached without calling numbers.
        game.Position = position;
        const auto& order = game.BingoNumbers;
        QCOMPARE(game.GetCurrentNumber(), current < 0 ? 0 : order[current]);
        QCOMPARE(game.GetPreviousNumber(), previous < 0 ? 0 : order[previous]);
        int called = 0;
        for (qint64 n = 1; n <= 75; ++n)
            called += game.HasBeenCalled(n);
        QCOMPARE(called, calledCount);
        QCOMPARE(game.IsGameOver(), gameOver);
        // Exactly the numbers before Position count as called.
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(game.HasBeenCalled(order[i]), i < position);
    }

    // Starting from -1, 80 calls reach 79 with no clamp at the end. Both 79 and 78 lie past index
    // 74, so both reads give 0.
    void callNumberRaisesPositionWithoutBound()
    {
        BingoGame game;
        game.ResetGame(0);
        for (int i = 0; i < 80; ++i)
            game.CallNumber();
        QCOMPARE(game.Position, 79);
        QCOMPARE(game.GetCurrentNumber(), 0);
        QCOMPARE(game.GetPreviousNumber(), 0);
    }

    // 90 is not part of an American game. It is not called at Position -1, but after one call
    // (Position 0) it counts as called, even though no number in the game does yet.
    void numberOutsideTheGameCountsAsCalledOncePlayStarts()
    {
        BingoGame game;
        game.ResetGame(0);
        QVERIFY(!game.HasBeenCalled(90));
        game.CallNumber();
        QVERIFY(game.HasBeenCalled(90));
    }

    void letters_data()
    {
        QTest::addColumn<qint64>("callStyle");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("letter");
        // B covers 1 to 15, I 16 to 30, N 31 to 45, G 46 to 60 and O 61 to 75. Values outside 1 to
        // 75 give an empty letter.
        const QList<QPair<qint64, QString>> american = {
            {1, "B"}, {15, "B"}, {16, "I"}, {30, "I"}, {31, "N"}, {45, "N"}, {46, "G"}, {60, "G"},
            {61, "O"}, {75, "O"}, {0, ""}, {76, ""}, {-5, ""}, {90, ""}};
        for (const auto& [n, letter] : american)
            QTest::addRow("American %lld", n) << qint64(0) << n << letter;
        // Both British styles give no letter at all, even for numbers that would have one in the
        // American style.
        for (qint64 style : {1, 2})
            for (qint64 n : {1, 15, 16, 75})
                QTest::addRow("style %lld, %lld", style, n) << style << n << QString();
    }
    void letters()
    {
        QFETCH(qint64, callStyle);
        QFETCH(qint64, n);
        QFETCH(QString, letter);
        // The letter follows the window's call style, not the style the game was reset with.
        BingoWindow::Instance()->CallStyle = callStyle;
        BingoGame game;
        game.ResetGame(0);  // the model's own game plays no part
        QCOMPARE(game.GetBingoLetter(n), letter);
    }
};

TAVREL_TEST_MAIN(GameModelTest)
#include "test_game_model.moc"

// The whiteboard between two programs on displays of their own: a viewer let draw, the toolbar
// under the pen, the texts, and the overlay as compositing managers come and go.

#include "tests/app/program/programfixtures.h"

namespace programtests {

// The presenter lets the viewer draw from the whiteboard's participants menu. He drags a line
// across his viewer window: it shows on the presenter's screen where he drew it, in his own window
// and in the picture of a second viewer who only watches. Unchecked in the menu, he loses his
// panel and overlay.
TEST_F(TwoPrograms, AViewerLetDrawFromTheParticipantsMenuDrawsOnThePresentersScreen) {
    WhiteboardOnTwoDisplays run("whiteboard-run");
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_NO_FATAL_FAILURE(run.letBobDraw());
    const QString bobsDisplay = run.viewerDisplay.displayName();
    const QRect viewer = run.viewer.geometry;

    const std::unique_ptr<ToolProcess> carl = run.startSecondViewer();
    ASSERT_FALSE(HasFailure());

    // A drag across the middle of his viewer window.
    const QPoint from =
        viewer.topLeft() + QPoint(viewer.width() * 3 / 10, viewer.height() * 6 / 10);
    const QPoint to = from + QPoint(viewer.width() / 4, 0);
    run.drag(bobsDisplay, from, to);
    const QPoint middle((from.x() + to.x()) / 2, from.y());
    ASSERT_TRUE(waitUntil([&] {
        const QImage screen = run.annaScreen->grabScreen();
        return run.drawnNear(screen, run.onPresentersScreen(from + QPoint(4, 0))) &&
               run.drawnNear(screen, run.onPresentersScreen(middle)) &&
               run.drawnNear(screen, run.onPresentersScreen(to - QPoint(4, 0)));
    })) << "no line on the presenter's screen near "
        << run.onPresentersScreen(middle).x() << "," << run.onPresentersScreen(middle).y()
        << " (see /tmp/pandello-whiteboard-run-drawn-*.png)" << [&] {
               run.save("drawn");
               return "";
           }();
    // Nowhere else: far above and below the line her screen is the desktop's grey.
    const QImage annas = run.annaScreen->grabScreen();
    EXPECT_FALSE(run.drawnNear(annas, run.onPresentersScreen(middle) + QPoint(0, 40)));
    EXPECT_FALSE(run.drawnNear(annas, run.onPresentersScreen(middle) - QPoint(0, 40)));
    // His overlay hands the finished line to her and clears; his window shows it again once her
    // screen's next picture reaches him.
    EXPECT_TRUE(waitUntil([&] { return run.drawnNear(run.bobScreen->grabScreen(), middle); }))
        << "the line in his own window";
    run.save("drawn");
    // The second viewer's picture of her screen has it at the same place.
    EXPECT_TRUE(run.secondViewerShows(
        *carl,
        [&](const QImage& picture) {
            return run.drawnNear(picture, run.onPresentersScreen(from + QPoint(4, 0))) &&
                   run.drawnNear(picture, run.onPresentersScreen(middle)) &&
                   run.drawnNear(picture, run.onPresentersScreen(to - QPoint(4, 0))) &&
                   !run.drawnNear(picture, run.onPresentersScreen(middle) + QPoint(0, 40));
        }))
        << "no line in the second viewer's picture (see "
           "/tmp/pandello-whiteboard-run-second-viewer.png)";

    // Unchecked in the menu, he loses the right: his whiteboard panel and its overlay go.
    run.clickBobInTheMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] {
        return logged(run.bob, QStringLiteral("Vesk::onWhiteboardDisabled"));
    })) << run.bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(waitUntil([&] {
        run.bobMain = run.mainWindowOn(bobsDisplay, run.bob.process);
        // Carl's row in his participant list is all it has grown by since.
        return run.bobsOverlays() == 0 &&
               run.bobMain.geometry.height() < run.bobWithoutWhiteboard + 60;
    })) << run.bobWithoutWhiteboard
        << " -> " << run.bobMain.geometry.height();
    run.save("withdrawn");
    run.quit();
}

// While her pen draws, the presenter presses her whiteboard toolbar's colour button: the overlay
// over it lets the click through, the colour picker opens, and the green she picks there is the
// colour of the line she then drags on her screen. No right click comes between.
TEST_F(TwoPrograms, TheWhiteboardToolbarTakesItsClicksWhileThePenDraws) {
    WhiteboardOnTwoDisplays run("whiteboard-toolbar-run");
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_NO_FATAL_FAILURE(run.switchPresentersPenOn());
    const QString& display = run.presenterDisplay;
    // The colour button, the panel's second, along its bottom row.
    const Window picker = run.clickForNewWindow(
        display, run.anna.process, QPoint(52, run.annaMain.geometry.height() - 20),
        [](const QRect& geometry) { return geometry.size() == QSize(96, 96); });
    ASSERT_FALSE(picker.id.isEmpty())
        << "no colour picker (see /tmp/pandello-whiteboard-toolbar-run-pressed-*.png)" << [&] {
               run.save("pressed");
               return "";
           }();
    run.save("picker");
    // Green: the second row's fourth cell (16 pixels apart).
    run.click(display, picker.geometry.topLeft() + QPoint(3 * 16 + 7, 16 + 7));
    const QPoint from(900, 600), to(1300, 600);
    run.drag(display, from, to);
    const auto green = [](QRgb pixel) {
        return qGreen(pixel) > 120 && qRed(pixel) < 90 && qBlue(pixel) < 90;
    };
    EXPECT_TRUE(waitUntil([&] {
        const QImage screen = run.annaScreen->grabScreen();
        for (int dy = -3; dy <= 3; ++dy)
            if (green(screen.pixel(1100, 600 + dy)))
                return true;
        return false;
    })) << "no green line (see /tmp/pandello-whiteboard-toolbar-run-drawn-*.png)"
        << [&] {
               run.save("drawn");
               return "";
           }();
    run.save("drawn");
    run.quit();
}

// The text tools between the two programs. The presenter picks the text tool from her whiteboard
// toolbar, drags a box open on her screen, types into it and clicks outside: the text is burnt
// into her screen inside the box. The viewer picks his text tool, types into its window, presses
// "OK" and clicks on his viewer window: his text shows on her screen where he put it. Both texts
// show in a second viewer's picture too.
TEST_F(TwoPrograms, ThePresentersAndAViewersTextsShowOnThePresentersScreenWhereTheyWerePut) {
    WhiteboardOnTwoDisplays run("whiteboard-text-run");
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_NO_FATAL_FAILURE(run.letBobDraw());
    const std::unique_ptr<ToolProcess> carl = run.startSecondViewer();
    ASSERT_FALSE(HasFailure());
    const QString annasDisplay = run.presenterDisplay;
    const QString bobsDisplay = run.viewerDisplay.displayName();
    X11Client& annaScreen = *run.annaScreen;

    // Her text button, the fourth of her whiteboard toolbar: the overlay takes the mouse again,
    // its wash over her screen.
    const QPoint bareDesktop(1800, 1000);
    const QRgb bare = annaScreen.grabScreen().pixel(bareDesktop);
    run.click(annasDisplay, QPoint(118, run.annaMain.geometry.height() - 20));
    ASSERT_TRUE(waitUntil([&] { return annaScreen.grabScreen().pixel(bareDesktop) != bare; }))
        << "no wash after the text button";
    // A box dragged open, her keys, and a click outside it.
    const QRect box(QPoint(1100, 560), QPoint(1420, 640));
    run.drag(annasDisplay, box.topLeft(), box.bottomRight());
    QThread::msleep(500);
    run.on(annasDisplay, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"),
                          QStringLiteral("Hello Bob")});
    run.save("typed");
    run.click(annasDisplay, QPoint(1500, 900));
    ASSERT_TRUE(waitUntil([&] { return run.drawnIn(annaScreen.grabScreen(), box); }))
        << "no text in her box (see /tmp/pandello-whiteboard-text-run-*.png)" << [&] {
               run.save("burnt");
               return "";
           }();
    // A right click ends the tool: the burnt text stays, nothing around it.
    run.click(annasDisplay, QPoint(1500, 900), 3);
    QThread::msleep(500);
    run.save("burnt");

    // His text button, also the fourth: the text window shows.
    const Window textWindow = run.clickForNewWindow(
        bobsDisplay, run.bob.process, QPoint(118, run.bobMain.geometry.height() - 20),
        [](const QRect& geometry) {
            return geometry.width() >= 300 && geometry.width() <= 600 && geometry.height() >= 140 &&
                   geometry.height() <= 300;
        });
    ASSERT_FALSE(textWindow.id.isEmpty()) << windowsOf(run.bob.process);
    const QRect edit = textWindow.geometry;
    // A click into its editor, his keys, then "OK", left of the middle under the editor.
    run.click(bobsDisplay, edit.topLeft() + QPoint(edit.width() / 2, edit.height() / 2 - 10));
    run.on(bobsDisplay, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"),
                         QStringLiteral("Hello Anna")});
    run.save("viewer-typed");
    run.click(bobsDisplay, edit.topLeft() + QPoint(edit.width() / 2 - 44, edit.height() - 31));
    ASSERT_TRUE(waitUntil([&] {
        for (const Window& window : run.windowsOn(bobsDisplay, run.bob.process))
            if (window.id == textWindow.id)
                return false;
        return true;
    })) << "the text window stays after OK";
    // A click on his viewer window puts the picture there.
    const QRect viewer = run.viewer.geometry;
    const QPoint put = viewer.topLeft() + QPoint(viewer.width() * 3 / 10, viewer.height() * 7 / 10);
    run.on(bobsDisplay, {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                         QString::number(put.x() - 20), QString::number(put.y() - 20)});
    run.click(bobsDisplay, put);
    const QPoint placed = run.onPresentersScreen(put);
    const QRect picture(placed, QSize(360, 50));
    ASSERT_TRUE(waitUntil([&] { return run.drawnIn(annaScreen.grabScreen(), picture); }))
        << "no text of his on her screen near " << placed.x() << "," << placed.y() << [&] {
               run.save("put");
               return "";
           }();
    run.save("put");

    // Both texts show, each only where it was put.
    const QImage annas = annaScreen.grabScreen();
    EXPECT_TRUE(run.drawnIn(annas, box));
    EXPECT_TRUE(run.drawnIn(annas, picture));
    for (const QRect& area : {box, picture}) {
        EXPECT_FALSE(
            run.drawnIn(annas, QRect(area.left() - 40, area.top() - 60, area.width() + 80, 40)));
        EXPECT_FALSE(
            run.drawnIn(annas, QRect(area.left() - 40, area.bottom() + 20, area.width() + 80, 40)));
        EXPECT_FALSE(run.drawnIn(annas, QRect(area.left() - 80, area.top(), 40, area.height())));
        EXPECT_FALSE(run.drawnIn(annas, QRect(area.right() + 40, area.top(), 40, area.height())));
    }
    EXPECT_TRUE(run.secondViewerShows(
        *carl,
        [&](const QImage& seen) {
            return run.drawnIn(seen, box) && run.drawnIn(seen, picture) &&
                   !run.drawnIn(seen,
                                QRect(box.left() - 40, box.bottom() + 20, box.width() + 80, 40));
        }))
        << "the texts are not in the second viewer's picture "
           "(see /tmp/pandello-whiteboard-text-run-second-viewer.png)";
    run.quit();
}

// The presenter's compositing manager ends while her pen is on: her overlay goes instead of
// covering her desktop with black, her main window shows on her screen and in the viewer's
// window, and her program says once why the overlay went (the notice is answered with Return).
// A compositing manager started again brings the overlay back over a screen that is still not
// black.
TEST_F(TwoPrograms, WhenThePresentersCompositorEndsHerOverlayGoesAndHerScreenStaysLit) {
    WhiteboardOnTwoDisplays run("compositor-ends");
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_NO_FATAL_FAILURE(run.switchPresentersPenOn());
    const QString display = run.presenterDisplay;
    using Screens = WhiteboardOnTwoDisplays;
    const auto overlayShown = [&] {
        return !Screens::on(display,
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), QStringLiteral("WhiteBoard LayeredWindow")})
                    .trimmed()
                    .isEmpty();
    };
    // Her main window as a picture shows it: light panels, not black.
    int brightness = 0;
    const auto lit = [&](const QImage& picture, const QRect& window) {
        const QRect area = window & picture.rect();
        long long sum = 0, count = 0;
        for (int y = area.top(); y <= area.bottom(); y += 3)
            for (int x = area.left(); x <= area.right(); x += 3) {
                const QRgb pixel = picture.pixel(x, y);
                sum += qRed(pixel) + qGreen(pixel) + qBlue(pixel);
                count += 3;
            }
        brightness = count ? int(sum / count) : 0;
        return brightness > 100;
    };
    const auto mainWindowLit = [&] {
        return lit(run.annaScreen->grabScreen(), run.annaMain.geometry);
    };
    // The same in the viewer's window, which fits her screen from its top left.
    const QString viewersDisplay = run.viewerDisplay.displayName();
    const auto sharedScreenLit = [&] {
        for (const Window& window : Screens::windowsOn(viewersDisplay, run.bob.process)) {
            if (!Screens::on(viewersDisplay, {QStringLiteral("getwindowname"), window.id})
                     .startsWith(QStringLiteral("Pandello+ - Anna")))
                continue;
            const double scale =
                std::min(window.geometry.width() / 1920.0, window.geometry.height() / 1080.0);
            const QRect main = run.annaMain.geometry;
            const QRect there(window.geometry.topLeft() +
                                  QPoint(int(main.x() * scale), int(main.y() * scale)),
                              QSize(int(main.width() * scale), int(main.height() * scale)));
            return lit(run.bobScreen->grabScreen(), there);
        }
        return false;
    };
    ASSERT_TRUE(waitUntil(mainWindowLit)) << brightness;
    const int noticesBefore = int(run.anna.logLines().count(
        QStringLiteral("LayeredWindow::showLayeredWindow: no compositing window manager")));

    run.presenterCompositor.reset();
    EXPECT_TRUE(waitUntil([&] { return !overlayShown(); })) << windowsOf(run.anna.process);
    QString notice;
    EXPECT_TRUE(waitUntil([&] {
        notice = Screens::on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                       QStringLiteral("--name"), QStringLiteral("^Whiteboard$")})
                     .section(QLatin1Char('\n'), 0, 0)
                     .trimmed();
        return !notice.isEmpty();
    })) << windowsOf(run.anna.process);
    run.save("notice");
    if (!notice.isEmpty())
        Screens::on(display, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), notice,
                              QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(waitUntil(mainWindowLit)) << brightness;
    EXPECT_TRUE(waitUntil(sharedScreenLit)) << brightness;
    run.save("ended");
    EXPECT_EQ(run.anna.logLines().count(QStringLiteral(
                  "LayeredWindow::showLayeredWindow: no compositing window manager")),
              noticesBefore + 1);

    run.presenterCompositor = std::make_unique<Screens::Compositor>(display);
    ASSERT_TRUE(run.presenterCompositor->process.waitForStarted(10000)) << "needs xcompmgr";
    EXPECT_TRUE(waitUntil(overlayShown)) << windowsOf(run.anna.process);
    EXPECT_TRUE(waitUntil(mainWindowLit)) << brightness;
    EXPECT_TRUE(waitUntil(sharedScreenLit)) << brightness;
    run.save("again");
    run.quit();
}

// A viewer let draw again after compositors came and went on both sides: Bob first switches his
// whiteboard on with no compositor (the notice), then starts one and draws; Anna's compositor
// stops and starts under her shown whiteboard; she switches her whiteboard off (his right goes
// with it), her compositor stops and starts twice more, she switches it on and ticks Bob again. His
// whiteboard button shows his overlay over his viewer window again, and his drag draws on her
// screen.
TEST_F(TwoPrograms, AViewerLetDrawAgainAfterCompositorsCameAndWentDrawsAgain) {
    WhiteboardOnTwoDisplays run("whiteboard-again");
    using Screens = WhiteboardOnTwoDisplays;
    ASSERT_NO_FATAL_FAILURE(run.start());
    const QString annas = run.presenterDisplay;
    const QString bobs = run.viewerDisplay.displayName();
    // The notice titled "Whiteboard" on a display, answered with Return; false when none came.
    const auto answerNotice = [&](const QString& display) {
        QString notice;
        const bool shown = waitUntil([&] {
            notice =
                Screens::on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), QStringLiteral("^Whiteboard$")})
                    .section(QLatin1Char('\n'), 0, 0)
                    .trimmed();
            return !notice.isEmpty();
        });
        if (shown)
            Screens::on(display, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), notice,
                                  QStringLiteral("key"), QStringLiteral("Return")});
        return shown;
    };
    const auto restartAnnasCompositor = [&] {
        run.presenterCompositor.reset();
        run.presenterCompositor = std::make_unique<Screens::Compositor>(annas);
        ASSERT_TRUE(run.presenterCompositor->process.waitForStarted(10000)) << "needs xcompmgr";
    };
    // Anna's overlay on her screen, taking the mouse while her pen draws.
    const auto annasOverlayShown = [&] {
        return !Screens::on(annas,
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), QStringLiteral("WhiteBoard LayeredWindow")})
                    .trimmed()
                    .isEmpty();
    };
    // Bob's drag across his viewer window at `height` (a fraction of it) shows on her screen.
    const auto bobDrawsAt = [&](double height) {
        const QRect viewer = run.viewer.geometry;
        const QPoint from =
            viewer.topLeft() + QPoint(viewer.width() * 3 / 10, int(viewer.height() * height));
        const QPoint to = from + QPoint(viewer.width() / 4, 0);
        run.drag(bobs, from, to);
        const QPoint middle((from.x() + to.x()) / 2, from.y());
        return waitUntil([&] {
            return run.drawnNear(run.annaScreen->grabScreen(), run.onPresentersScreen(middle));
        });
    };
    // His whiteboard button, once her tick has reached him, brings his panel and his overlay.
    const auto bobsButtonShowsHisOverlay = [&](int grants) {
        EXPECT_TRUE(waitUntil([&] {
            return run.bob.logLines().count(QStringLiteral("Vesk::onWhiteboardEnabled")) >= grants;
        })) << run.bob.logLines().join('\n').toStdString();
        Screens::click(bobs, QPoint(122, 16));
    };

    // Bob is let draw while no compositor runs on his display.
    run.viewerCompositor.reset();
    ASSERT_NO_FATAL_FAILURE(run.switchPresentersPenOn());
    Screens::click(annas, QPoint(900, 700), 3);
    QThread::msleep(500);
    ASSERT_NO_FATAL_FAILURE(run.clickBobInTheMenu());
    ASSERT_TRUE(waitUntil([&] {
        for (const Window& window : Screens::windowsOn(bobs, run.bob.process))
            if (Screens::on(bobs, {QStringLiteral("getwindowname"), window.id})
                    .startsWith(QStringLiteral("Pandello+ - Anna")))
                run.viewer = window;
        return !run.viewer.id.isEmpty();
    }));
    bobsButtonShowsHisOverlay(1);
    EXPECT_TRUE(answerNotice(bobs)) << windowsOf(run.bob.process);
    run.save("no-compositor");
    EXPECT_EQ(run.bobsOverlays(), 0);
    run.viewerCompositor = std::make_unique<Screens::Compositor>(bobs);
    ASSERT_TRUE(run.viewerCompositor->process.waitForStarted(10000)) << "needs xcompmgr";
    ASSERT_TRUE(waitUntil([&] { return run.bobsOverlays() == 1; })) << windowsOf(run.bob.process);
    ASSERT_TRUE(bobDrawsAt(0.5)) << [&] {
        run.save("first-line");
        return "";
    }();

    // Her compositor stops and starts under her shown whiteboard.
    run.presenterCompositor.reset();
    EXPECT_TRUE(answerNotice(annas)) << windowsOf(run.anna.process);
    run.presenterCompositor = std::make_unique<Screens::Compositor>(annas);
    ASSERT_TRUE(run.presenterCompositor->process.waitForStarted(10000)) << "needs xcompmgr";
    EXPECT_TRUE(waitUntil(annasOverlayShown)) << windowsOf(run.anna.process);

    // Her whiteboard off takes his right, his panel and his overlay.
    run.annaMain = Screens::mainWindowOn(annas, run.anna.process);
    Screens::click(annas, QPoint(156, 16));
    ASSERT_TRUE(waitUntil([&] {
        return logged(run.bob, QStringLiteral("Vesk::onWhiteboardDisabled"));
    })) << run.bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(waitUntil([&] { return run.bobsOverlays() == 0; })) << windowsOf(run.bob.process);
    for (int i = 0; i < 2; ++i)
        ASSERT_NO_FATAL_FAILURE(restartAnnasCompositor());

    // On again (her panel comes back from where the click put it), she ticks him.
    const auto annasSettledMain = [&] {
        int same = 0;
        waitUntil([&] {
            const Window main = Screens::mainWindowOn(annas, run.anna.process);
            same = main.geometry == run.annaMain.geometry ? same + 1 : 0;
            run.annaMain = main;
            return same >= 5;
        });
    };
    annasSettledMain();
    const int annaOff = run.annaMain.geometry.height();
    Screens::click(annas, QPoint(156, 16));
    ASSERT_TRUE(waitUntil([&] {
        return annasOverlayShown() &&
               Screens::mainWindowOn(annas, run.anna.process).geometry.height() > annaOff;
    })) << annaOff
        << "\n"
        << windowsOf(run.anna.process);
    annasSettledMain();
    Screens::click(annas, QPoint(900, 700), 3);
    QThread::msleep(500);
    ASSERT_NO_FATAL_FAILURE(run.clickBobInTheMenu());
    bobsButtonShowsHisOverlay(2);
    EXPECT_TRUE(waitUntil([&] { return run.bobsOverlays() == 1; }))
        << windowsOf(run.bob.process) << [&] {
               run.save("again");
               return "";
           }();
    EXPECT_TRUE(bobDrawsAt(0.7)) << [&] {
        run.save("second-line");
        return "";
    }();
    run.save("again");
    run.quit();
}

} // namespace programtests

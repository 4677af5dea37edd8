/*
 * Drives the map window as a player would, with keys, clicks and passing time, and checks what the
 * panels show and what becomes of the company and its trucks. Time is simulated, so wait() can run
 * through trips, the clock and the end of a game. Message boxes are recorded and answered from
 * agree and typed; takeBoxes() hands over the record and empties it. Trucks count from 1 for
 * select() but from 0 in the combo box.
 */
#include "tests/support/window_test.h"

namespace game {
namespace {

class MapWindow : public MapTest {
protected:
    /// Opens all six dialogs of the game for a new truck.
    void openEveryDialog() {
        addTruck(fleet());
        select(fleet().size());
        for (const char* key : {"note", "plan", "plus"}) pressCompanyKey(key);
        for (const char* key : {"dray", "pric", "car"}) pressTruckKey(key);
        ASSERT_EQ(openDialogs(), 6);
    }

    // topLevelWidgets() lists hidden windows too, so a count of 0 means that the dialogs are
    // destroyed and not just out of sight.
    static int openDialogs() {
        return static_cast<int>(std::ranges::count_if(QApplication::topLevelWidgets(), [](QWidget* window) {
            return dynamic_cast<GameDialog*>(window) != nullptr;
        }));
    }

    static QPoint markerOf(const Truck& truck) {
        // 67 units in from the marker's corner put the point inside the marker.
        return {map().scale().toPixels(truck.Left() + 67), map().scale().toPixels(truck.Top() + 67)};
    }

    TruckPanel& panel = map().truckPanel;
};

TEST_F(MapWindow, TheClockFillsThePanelAndColoursTheForeignCities) {
    const CompanyPanel& top = map().companyPanel;
    const auto captions = [&] {
        return std::vector{textOf(top.Label5), textOf(top.dengi), textOf(top.dolg),
                           textOf(top.mon),    textOf(top.chis),  textOf(top.times)};
    };
    EXPECT_THAT(captions(), ElementsAre("Компания существует 0 месяцев", "0", "0", "Январь", "1", "0:0"));

    // This is the last minute of the year: the next tick carries over minute, hour, day and month
    // together and adds a month to the company's age.
    company = {.money = -100,
               .kredit = 7,
               .chas = 23,
               .minuta = 59,
               .day = 31,
               .mesjaz = 12,
               .lic = std::string{licenceHeld}};
    wait(gameMinute);
    EXPECT_THAT(captions(),
                ElementsAre("Комапния существует  1 месяцев", "-100", " 7", "Январь", " 1", " 0: 0"));
    // The licence runs to the end of the month. The tick into January still shows foreign city 7
    // in blue, the next one repaints it, and city 14 stays blue.
    EXPECT_EQ(map().roadMap.gorod[7].fill(), ui::blue);
    wait(gameMinute);
    EXPECT_EQ(textOf(top.dengi), "-87");
    EXPECT_EQ(map().roadMap.gorod[7].fill(), ui::Color(128, 0, 0));
    EXPECT_EQ(map().roadMap.gorod[14].fill(), ui::blue);
}

TEST_F(MapWindow, TimeStandsStillWhileABoxWaits) {
    // This runs while the input box is open: a whole minute passes there, and the clock must stay
    // at 0:0.
    whileBoxWaits = [&] { queue.advance(1min); };
    typed = "dough##;;";
    doubleClick(map().companyPanel.times);
    EXPECT_THAT(takeBoxes(), ElementsAre("input||Cheater! Matrix has you!"));
    EXPECT_EQ(std::tuple(company.money, company.chas, company.minuta), std::tuple(100000, 0, 0));
}

TEST_F(MapWindow, GameOverWithDialogsOpenAndTrucksDrivingReturnsToTheMenu) {
    send(addTruck(fleet(), "Пётр", topModel), "Харьков");
    openEveryDialog();
    pressCompanyKey("help");
    company.money = -20000;
    wait(1min);
    EXPECT_THAT(takeBoxes(), ElementsAre("information|Вы поиграли|Вы проиграли. У Вас кончились деньги"));
    EXPECT_TRUE(shown<mainfrm>() && shown<Dialog1>() && !shown<Form1>());
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(company, Company{.namer = "Анна"});

    createGame("Борис");
    send(addTruck(fleet(), "Пётр", topModel), "Тула");
    // The exact cash is to show that nothing left of the first game drives or pays in the second.
    wait(3s);
    EXPECT_EQ(company.money, 47000);
}

TEST_F(MapWindow, TheCloseCommandClosesTheDialogsAndANewGameInheritsNothing) {
    openEveryDialog();
    company.god = company.dkredit = company.mkredit = 5;
    map().close();
    // Time goes on after the close, and the closed company must not change with it.
    wait(1min);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(company.god, 5);
    createGame("Борис");
    EXPECT_EQ(company, Company::foundedBy("Борис"));
}

TEST_F(MapWindow, PickingATruckShowsItAtOnce) {
    Truck& first = addTruck(fleet(), "Иван", "Volvo");
    // 14 is both trailers together, so both pictures show. Image1 lines up with the picture of the
    // trailer that is attached.
    first.setPriceP(14);
    first.setDlina(carCarrier);
    first.setLicence("Казань");
    first.setDamage(60);
    addTruck(fleet(), "Пётр", topModel);
    addTruck(fleet(), "Олег").setDamage(0);
    const ui::Label& kazan = map().roadMap.ngorod[2];
    EXPECT_FALSE(panel.isShown());

    pick(panel.Combo1, 0);
    // There is no wait after the choice, because the panel must change with it and not with the
    // next tick.
    EXPECT_EQ(std::tuple(textOf(panel.ca), textOf(panel.ci), panel.sos.value()),
              std::tuple("Volvo", "МОСКВА", 60));
    EXPECT_TRUE(panel.Image3.isVisible() && panel.Image4.isVisible() && panel.Image1.y() == panel.Image4.y());
    EXPECT_EQ(colorOf(kazan), ui::navy);

    select(2);
    EXPECT_TRUE(!panel.Image3.isVisible() && !panel.Image4.isVisible() && panel.Image1.y() == panel.Image2.y());
    EXPECT_EQ(panel.Image1.picture(), ImageList3("Mersedes"));
    // Kazan's name is navy while the selected truck holds its route sheet and yellow otherwise.
    EXPECT_EQ(colorOf(kazan), ui::Color(255, 255, 0));
    EXPECT_TRUE(map().truckToolbar.Toolbar2.isVisible());

    // Condition 0 hides the panel and the toolbar, although a condition below zero does not.
    select(3);
    EXPECT_FALSE(panel.isShown() || map().truckToolbar.Toolbar2.isVisible());
}

TEST_F(MapWindow, ThePanelFollowsTheSelectedTruckAndNotItsNamesake) {
    Truck& selected = addTruck(fleet());
    addTruck(fleet(), "Иван", topModel);
    selected.setDamage(-3);
    send(selected, "Тула");
    select(1);
    wait(1s);
    // The bar shows the condition of -3 as 0. The model tells the selected Kamaz from its
    // namesake.
    EXPECT_EQ(std::tuple(textOf(panel.ca), textOf(panel.ci), panel.sos.value()),
              std::tuple("Kamaz", "МОСКВА - Тула", 0));
    EXPECT_GT(selected.Top(), 6720) << "a truck below zero moves while it is shown";
}

TEST_F(MapWindow, ATrailerIsAttachedByItsPictureOnlyAtTheBase) {
    Truck& truck = addTruck(fleet());
    truck.setPriceP(roadTrain);
    select(1);
    click(panel.Image4);
    EXPECT_EQ(truck.dlina(), singleTrailer) << "the picture of a trailer that is not owned is hidden";
    click(panel.Image3);
    EXPECT_EQ(truck.dlina(), roadTrain);
    // The truck has not moved; the text naming a road is enough to refuse the trailer.
    truck.setCity("МОСКВА - Тула");
    click(panel.Image2);
    EXPECT_EQ(truck.dlina(), roadTrain);
}

TEST_F(MapWindow, PressingOrDraggingOverAMarkerSelectsItsTruck) {
    Truck& first = addTruck(fleet());
    Truck& second = addTruck(fleet());
    first.moveTo({8520, 7020});    // On Moscow's name.
    second.moveTo({13260, 6660});  // On Kazan's circle.
    // With a road train, a click on Kazan's circle offers a route sheet, so a press that went
    // through the marker would bring up a box.
    second.setDlina(roadTrain);
    wait(gameMinute);

    // The events go to the native window, so Qt itself finds the widget under the pointer, as it
    // does for a real mouse.
    QWindow* const surface = map().windowHandle();
    QTest::mousePress(surface, Qt::LeftButton, {}, markerOf(first));
    EXPECT_EQ(&fleet().selected(), &first);
    QTest::mouseMove(surface, markerOf(second));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, markerOf(second));
    // The button is up again, so passing over the first marker selects nothing. The drag has not
    // moved the truck either.
    QTest::mouseMove(surface, markerOf(first));
    EXPECT_EQ(panel.Combo1.ListIndex(), 1);
    EXPECT_TRUE(first.standsOn({8520, 7020}));

    QTest::mouseClick(surface, Qt::LeftButton, {}, markerOf(second));
    EXPECT_THAT(takeBoxes(), IsEmpty()) << "the press does not go through the marker";

    first.setVisible(false);
    // Given a widget instead of the window, QTest sends the click straight to the map.
    QTest::mouseClick(&map(), Qt::LeftButton, {}, markerOf(first));
    EXPECT_EQ(&fleet().selected(), &second) << "a hidden marker takes no press, even while it is still drawn";
}

TEST_F(MapWindow, ACircleSellsItsRouteSheetAtEveryScaleAndANameSellsNothing) {
    Truck& truck = addTruck(fleet());
    truck.setDlina(roadTrain);
    company.lic = licenceHeld;
    select(1);
    RoadMap& roads = map().roadMap;
    for (const QSize screen : {QSize{1024, 768}, {1366, 728}, {1920, 1080}, {800, 1280}, {3840, 2160}}) {
        map().resize(screen);
        // Lets the new size take effect before positions are read.
        wait(0ms);
        for (std::size_t i = 0; i < cities.size(); ++i) {
            SCOPED_TRACE(testing::Message() << cities[i].name << " at width " << screen.width());
            company.money = 0;
            EXPECT_TRUE(map().rect().contains(roads.gorod[i].geometry() | roads.ngorod[i].geometry()));
            click(roads.ngorod[i]);
            EXPECT_THAT(takeBoxes(), IsEmpty());
            const QRect circle = roads.gorod[i].geometry();
            const QPoint leftRim{circle.left(), circle.center().y()};
            // The rim shows that the whole width of the circle takes clicks, and the two mouse
            // buttons take turns.
            QTest::mouseClick(map().windowHandle(), i % 2 == 0 ? Qt::LeftButton : Qt::RightButton, {}, leftRim);
            // The sheet for city i costs (i + 1) * 1000 and may put the company into debt:
            // starting from 0, the fifth city leaves -5000.
            EXPECT_THAT(takeBoxes(), ElementsAre("question|Маршрутный лист|Маршрутный лист стоит  " +
                                                 std::to_string(i + 1) + "000.Купить?"));
            EXPECT_EQ(std::tuple(truck.licence(), company.money, colorOf(roads.ngorod[i])),
                      std::tuple(cities[i].name, -1000 * static_cast<int>(i + 1), ui::navy));
        }
    }
    const QRect nameOverCircle = roads.ngorod[4].geometry() & roads.gorod[4].geometry();
    ASSERT_FALSE(nameOverCircle.isEmpty());
    QTest::mouseClick(map().windowHandle(), Qt::LeftButton, {}, nameOverCircle.center());
    EXPECT_THAT(takeBoxes(), IsEmpty()) << "Smolensk's name covers the edge of its square";

    // The loop ended with the last city's sheet, that of Харьков, and a refused purchase must
    // leave it in place.
    agree = false;
    click(roads.gorod[0]);
    EXPECT_EQ(truck.licence(), "Харьков");
}

}  // namespace
}  // namespace game

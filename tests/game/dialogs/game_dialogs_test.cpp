/*
 * Drives the game's dialogs as a player would: a key of the map opens a window, the test fills it
 * in and clicks, then compares the company, the trucks and the message boxes. The answers to boxes
 * are set beforehand through agree and typed, and takeBoxes hands over the boxes collected since
 * its last call. Several tests change the selected truck while a dialog is open, since the choice
 * at the click counts.
 */
#include "game/model/office.h"
#include "tests/support/window_test.h"

namespace game {
namespace {

constexpr const char* noLoads = "error|Нет загрузок|Нет загрузок для данной машины";

using Dialogs = MapTest;

/// Two idle trucks, the first of them selected.
class TruckDialogs : public MapTest {
protected:
    // The trucks below are members and so exist before this body runs, which lets it select the
    // first.
    TruckDialogs() { select(1); }

    Truck& first = addTruck(fleet());
    Truck& second = addTruck(fleet(), "Пётр", "Daf");
};

TEST_F(Dialogs, TheShopSellsOneTruckAnOpening) {
    company.money = 100000;
    pressCompanyKey("plus");
    // A refusal must leave the shop open, since the next click goes to the same window.
    agree = false;
    click(window<Form2>().car[3]);
    EXPECT_THAT(takeBoxes(), ElementsAre("question|Купить машину?|Вы точно хотите купить Volvo?"));

    agree = true;
    // The name loses its outer spaces but keeps its tag as plain text. The truck costs 90000,
    // which leaves 10000, and the new truck is not selected in the list.
    typed = " <b>Иван ";
    click(window<Form2>().car[0]);
    EXPECT_EQ(takeBoxes().back(),
              "input|Введите имя водителя|Введите имя водителя, который будет ездить на этой машине");
    const ui::DropDownList& list = map().truckPanel.Combo1;
    EXPECT_EQ(std::tuple(company.money, fleet().Gildern1(1).car(), list.itemText(0), list.ListIndex()),
              std::tuple(10000, "Mersedes", "<b>Иван", -1));
    EXPECT_FALSE(shown<Form2>());
}

TEST_F(Dialogs, ALoanNeedsAnotherMonthAndTwoNumbers) {
    company.mesjaz = 3;
    pressCompanyKey("note");
    auto& loan = window<Form3>();
    // A refused loan shows itself only by the focus, which moves to the field that needs
    // attention.
    const auto focusAfterClick = [&] {
        click(loan.Command1);
        return loan.focusWidget();
    };
    EXPECT_EQ(loan.focusWidget(), &loan.Text1);
    type(loan.Text2, "5");
    EXPECT_EQ(focusAfterClick(), &loan.Combo1);
    // The list counts from 0, so entry 4 is the fifth month and entry 2 the current one, the
    // third.
    pick(loan.Combo1, 4);
    EXPECT_EQ(focusAfterClick(), &loan.Text2) << "a day typed before the month is gone";
    // The fifth month brings 35 down to 31, and the later choice of the fourth month brings it to
    // the 30 expected below.
    type(loan.Text2, "35");
    type(loan.Text1, "much");
    EXPECT_EQ(focusAfterClick(), &loan.Text1);
    type(loan.Text1, "-10000");
    pick(loan.Combo1, 2);
    EXPECT_EQ(focusAfterClick(), &loan.Combo1) << "the current month";
    EXPECT_EQ(company.money, 0);

    pick(loan.Combo1, 3);
    click(loan.Command1);
    // The minus sign was dropped from the amount. One month adds 80 percent, so 10000 becomes a
    // debt of 18000.
    EXPECT_EQ(std::tuple(company.money, company.kredit, company.dkredit, company.mkredit),
              std::tuple(10000, 18000, 30, 4));
    EXPECT_FALSE(shown<Form3>());
    EXPECT_THAT(takeBoxes(), IsEmpty());
}

TEST_F(Dialogs, ACorrectionLeavesTheCaretWhereTypingGoesOn) {
    pressCompanyKey("note");
    ui::TextBox& amount = window<Form3>().Text1;
    type(amount, "500");
    QTest::keyClick(&amount, Qt::Key_Home);
    // The minus sign is removed as soon as it is typed, and the 1 and 2 must still land before the
    // 500. A caret thrown to the end would give 50012.
    QTest::keyClicks(&amount, "-12");
    EXPECT_EQ(amount.contents(), "12500");
}

TEST_F(Dialogs, TheReportSellsTheLicenceOnlyForTheNoLicenceToken) {
    const std::string title = "|Лицензия на международные грузоперевозки|";
    pressCompanyKey("plan");
    auto& report = window<Dialog>();
    const std::string atOpening = companyReport(company);
    agree = false;
    click(report.Command1);
    // After a refusal the company must equal a newly founded one. The box is then discarded, so
    // that the list below starts with the purchase.
    EXPECT_EQ(company, Company::foundedBy("Анна"));
    takeBoxes();

    agree = true;
    click(report.Command1);
    click(report.Command1);
    EXPECT_TRUE(company.holdsLicence());
    // Any text other than the token for no licence counts as a licence, so this click sells
    // nothing either. The price of 55000 is charged once, though there is no money.
    company.lic = "neither token";
    click(report.Command1);
    EXPECT_THAT(takeBoxes(),
                ElementsAre("question" + title + "Лицензия стоит  55000. Купить?",
                            "error" + title + "У вас есть лицензия", "error" + title + "У вас есть лицензия"));
    EXPECT_EQ(company.money, -55000);

    // Pressing the key again while the report is open must not refresh it, although money, licence
    // and truck count have changed.
    company.mashina = 8;
    pressCompanyKey("plan");
    EXPECT_EQ(report.Text1.toPlainText().toStdString(), atOpening);
    click(report.OKButton);
    EXPECT_FALSE(shown<Dialog>());
}

TEST_F(TruckDialogs, AnOfferIsLoadedOnTheSelectedTruckForAFairSalary) {
    pressTruckKey("dray");
    auto& offers = window<Form4>();
    const std::string destination = textOf(offers.cit);
    const double price = parseNumber(textOf(offers.cen)).value();
    // The letter takes the digits before it along, so only the 7 typed after it remains.
    type(offers.Text1, "12x7");
    EXPECT_EQ(offers.Text1.contents(), "7");
    click(offers.Command1);
    type(offers.Text1, "99999999999");
    click(offers.Command1);
    EXPECT_THAT(
        takeBoxes(),
        ElementsAre("information|Слишком маленькая зарплата водителю|Слишком маленькая зарплата водителю"));

    // The offer was opened for the first truck, but the second is the one loaded. Its driver's
    // salary leaves the cash at once, while the price is only noted on the truck.
    select(2);
    type(offers.Text1, "16000");
    click(offers.Command1);
    EXPECT_EQ(std::tuple(second.intrack(), second.prubul(), second.poezdka(), company.money),
              std::tuple(true, price, destination, -16000));
    EXPECT_TRUE(first.isIdle() && !shown<Form4>());
}

TEST_F(TruckDialogs, CancellingClosesAFilledInLoanOrOfferAndChangesNothing) {
    const Company before = company;
    pressCompanyKey("note");
    auto& loan = window<Form3>();
    pick(loan.Combo1, 3);
    type(loan.Text1, "1000");
    type(loan.Text2, "5");
    click(loan.Command2);
    EXPECT_FALSE(shown<Form3>());

    pressTruckKey("dray");
    type(window<Form4>().Text1, "16000");
    click(window<Form4>().Command2);
    EXPECT_FALSE(shown<Form4>());
    EXPECT_TRUE(first.isIdle());
    EXPECT_EQ(company, before);
}

TEST_F(TruckDialogs, NeitherATruckOnATripNorAFiredDriversIsLoaded) {
    pressTruckKey("dray");
    type(window<Form4>().Text1, "16000");
    // This key fires the selected first driver while the offer stays open, so the click has to
    // check the truck again.
    pressTruckKey("happy");
    takeBoxes();
    click(window<Form4>().Command1);
    send(second, "Тула", 5);
    select(2);
    click(window<Form4>().Command1);
    EXPECT_THAT(takeBoxes(), ElementsAre(noLoads, noLoads));
    // The second truck keeps the trip it was sent on, with its 5, and no salary is paid.
    EXPECT_EQ(std::tuple(first.intrack(), second.prubul(), company.money), std::tuple(false, 5, 0));
}

TEST_F(TruckDialogs, AFailedDrawEmptiesTheOfferUntilADrawSucceeds) {
    // A road train whose route sheet is for Riga gets no load without the licence. The opening,
    // the click and the timed draw after 20 seconds each report this once.
    first.setDlina(roadTrain);
    first.setLicence("РИГА");
    pressTruckKey("dray");
    auto& offers = window<Form4>();
    type(offers.Text1, "40000");
    click(offers.Command1);
    wait(20s);
    EXPECT_THAT(takeBoxes(), ElementsAre(noLoads, noLoads, noLoads));
    EXPECT_EQ(textOf(offers.cit) + textOf(offers.cen), "");

    company.lic = licenceHeld;
    wait(20s);
    EXPECT_EQ(textOf(offers.Label5), "Товар высшей категории");
    click(offers.Command1);
    EXPECT_EQ(first.poezdka(), "РИГА");
}

TEST_F(TruckDialogs, AnOfferIsRedrawnEveryTwentySecondsAndByTheHiddenDoubleClick) {
    pressTruckKey("dray");
    auto& offers = window<Form4>();
    std::string price = textOf(offers.cen);
    // Each call also stores the present price, so the next call compares with this one and not
    // with the opening.
    const auto wasRedrawn = [&] { return std::exchange(price, textOf(offers.cen)) != textOf(offers.cen); };
    pressTruckKey("dray");
    // A double click on the text box alone does nothing; it needs the one on the label before it,
    // as at the end of the test.
    doubleClick(offers.Text1);
    wait(20s - 1ms);
    EXPECT_FALSE(wasRedrawn());
    wait(1ms);
    EXPECT_TRUE(wasRedrawn());
    doubleClick(offers.Label1);
    doubleClick(offers.Text1);
    EXPECT_TRUE(wasRedrawn());
}

TEST_F(TruckDialogs, ATrailerGoesToTheTruckSelectedAtTheClickUnlessItOwnsOne) {
    // The window opens while the first truck is selected, but the click finds the second, which
    // already has this trailer. So nothing is charged and the window still closes.
    second.setPriceP(roadTrain);
    pressTruckKey("pric");
    select(2);
    click(window<Form5>().Image1.at(roadTrain));
    EXPECT_EQ(std::tuple(company.money, second.priceP()), std::tuple(0, 4));
    EXPECT_FALSE(shown<Form5>());

    pressTruckKey("pric");
    auto& trailers = window<Form5>();
    EXPECT_EQ(trailers.Label1.at(roadTrain).toolTip() + " " + trailers.Label1.at(carCarrier).toolTip(),
              "0 100000");
    click(trailers.Image1.at(carCarrier));
    // The car carrier adds 10 to the 4 of the road train that the second truck owns.
    EXPECT_EQ(std::tuple(company.money, first.priceP(), second.priceP()), std::tuple(-100000, 0, 14));
}

TEST_F(TruckDialogs, ATradeInAsksFirstAndGoesToTheTruckSelectedAtTheClick) {
    pressTruckKey("car");
    auto& tradeIn = window<Form6>();
    // Without a chosen model the question is asked, but agreeing changes nothing.
    click(tradeIn.Command1);
    EXPECT_THAT(takeBoxes(), ElementsAre("question|Купить машину?|Вы уверены?"));
    pick(tradeIn.Combo1, 2);
    EXPECT_EQ(std::tuple(textOf(tradeIn.Label3), textOf(tradeIn.Label5), tradeIn.Image1.picture()),
              std::tuple("75000", "440 л.с.", ImageList3("Scania")));

    agree = false;
    click(tradeIn.Command1);
    ASSERT_EQ(std::tuple(company.money, first.car()), std::tuple(0, "Kamaz"));

    agree = true;
    select(2);
    click(tradeIn.Command1);
    // The second truck, a Daf, brings 85000 against the 75000 of the Scania, so the cash rises by
    // 10000.
    EXPECT_EQ(std::tuple(company.money, first.car(), second.car()), std::tuple(10000, "Kamaz", "Scania"));
    EXPECT_FALSE(shown<Form6>());
}

TEST_F(TruckDialogs, AClickThatArrivesWhileItsQuestionWaitsIsDropped) {
    pressTruckKey("car");
    auto& tradeIn = window<Form6>();
    pick(tradeIn.Combo1, 0);
    whileBoxWaits = [&] { tradeIn.Command1.click(); };  // As the delayed click of Alt with a letter does.
    click(tradeIn.Command1);
    // The number of boxes is the real check: a second trade would swap the new model for itself at
    // full value and leave the cash at -40000 too.
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_EQ(company.money, -40000);
}

}  // namespace
}  // namespace game

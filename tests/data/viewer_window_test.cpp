#include "data_window_test.h"

#include <QClipboard>
#include <QProgressBar>
#include <QTableView>

namespace bandscope {
namespace {

using namespace testing;

class Viewer : public DataWindowTest {
protected:
    Viewer() { choose("mnuView"); }

    static QTableView& grid() { return control<QTableView>("frmFlexer.MSFlexGrid1"); }
    static int rows() { return grid().model()->rowCount(); }
    static int progress() { return control<QProgressBar>("frmFlexer.barProg").value(); }

    static std::string cell(int row, int column)
    {
        return grid().model()->index(row, column).data().toString().toStdString();
    }

    static std::string title(int column)
    {
        return grid().model()->headerData(column, Qt::Horizontal).toString().toStdString();
    }

    void duringFirstYield(std::function<void()> action)
    {
        feedback.duringYield = [this, action](Input) {
            feedback.duringYield = nullptr;
            action();
        };
    }
};

TEST_F(Viewer, ShowsEachSetThatExistsAndCopiesCells)
{
    EXPECT_FALSE(grid().isVisible() || window("frmFlexer").menuItem("mnuRaw").isEnabled());
    choose("frmFlexer.mnuExtra");
    EXPECT_THAT(std::tuple(rows(), title(1), cell(0, 0), progress()), FieldsAre(20, "Data", "50.000", 100));
    EXPECT_THAT(layoutFaults(window("frmFlexer")), IsEmpty());

    importWell(wellText(10));
    EXPECT_FALSE(window("frmFlexer").menuItem("mnuCalc").isEnabled());
    calculate();
    choose("frmFlexer.mnuCalc");
    EXPECT_THAT(std::tuple(rows(), title(16), cell(9, 16)), FieldsAre(10, "Neutron", "-999.990"));

    choose("frmFlexer.mnuRaw");
    grid().selectionModel()->select({grid().model()->index(1, 1), grid().model()->index(2, 3)},
                                    QItemSelectionModel::ClearAndSelect);
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
        QApplication::clipboard()->clear();
        press("frmFlexer", key, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  "0.200\t2.500\t82.000\r0.300\t2.250\t83.000");
    }
}

TEST_F(Viewer, ThinsLargeSets)
{
    importWell(wellText(20000));
    choose("frmFlexer.mnuRaw");
    EXPECT_THAT(std::tuple(rows(), cell(6666, 0)), FieldsAre(6667, "19999.000"));

    buildFromRawLogs(wideFilter({1, 2, 3}), 0);
    choose("frmFlexer.mnuPlot");
    EXPECT_THAT(std::tuple(rows(), title(1), cell(9998, 0), cell(9999, 0)),
                FieldsAre(19998, "GR", "19997.000", ""));
    EXPECT_TRUE(grid().selectionModel()->isRowSelected(19997));
}

TEST_F(Viewer, AFillCanBeStoppedOvertakenOrClosed)
{
    importWell(wellText(1000));
    duringFirstYield([] { click("frmFlexer.barProg"); });
    choose("frmFlexer.mnuRaw");
    EXPECT_THAT(std::tuple(rows(), progress(), grid().isVisible()), FieldsAre(1, 0, true));

    duringFirstYield([] { choose("frmFlexer.mnuExtra"); });
    choose("frmFlexer.mnuRaw");
    EXPECT_EQ(rows(), 20);

    duringFirstYield([this] { importWell(wellText(2)); });
    choose("frmFlexer.mnuRaw");
    EXPECT_EQ(cell(999, 0), "1000.000");

    duringFirstYield([] { clickCloseBox("frmFlexer"); });
    choose("frmFlexer.mnuPlot");
    EXPECT_FALSE(isLoaded("frmFlexer"));
}

} // namespace
} // namespace bandscope

/*
 * Shows one of four data sets in a table that is filled while events go on being handled.
 * showTable empties the table, builds a new DataGrid whose progress callback moves the bar and
 * yields, and then gives the grid to GridModel, from which the view reads cells on demand. A click
 * on the bar ends the fill early and shows what there is, whereas another choice from the View
 * menu makes the older fill give way without showing anything.
 */
#include "data/windows/viewer_window.h"

#include "model/model.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableView>

namespace bandscope {
namespace {

constexpr Twips leastSize{3000, 1800};
constexpr int barHeight = 375;
/// From the foot of the grid to that of the window.
constexpr int barRoom = 450;
constexpr int rowHeight = 270;
constexpr int leastColumnWidth = 1080;
constexpr int allDone = 100;

// For numbers from zero up: -1 would wrap to the largest std::size_t.
std::size_t toIndex(int number)
{
    return static_cast<std::size_t>(number);
}

} // namespace

/// Lets Qt's table show a DataGrid.
class frmFlexer::GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const DataGrid& grid() const { return grid_; }

    void setGrid(DataGrid grid)
    {
        // These two calls tell the view about the exchange. Without them it would keep the old row
        // and column counts and ask for cells that the new grid may not have.
        beginResetModel();
        grid_ = std::move(grid);
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(grid_.rows()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(grid_.titles().size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return (Qt::AlignRight | Qt::AlignVCenter).toInt();
        if (role == Qt::DisplayRole)
            return toQt(grid_.cell(toIndex(index.row()), toIndex(index.column())));
        // Qt also asks for fonts, colours and the like; an empty answer leaves them to the view's
        // defaults.
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The section is checked against the titles so that the index below stays within them.
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < columnCount({}))
            return toQt(grid_.titles()[toIndex(section)]);
        return {};
    }

private:
    DataGrid grid_;
};

frmFlexer::frmFlexer()
    : Form("frmFlexer", "", {8265, 3420},
           {.border = Border::sizable,
            .minimiseButton = true,
            .maximiseButton = true,
            .inTaskBar = true,
            .centred = true}),
      cells(new GridModel(this))
{
    const auto view = [this](ViewedData set) { return [this, set] { showTable(set); }; };
    addMenuBar({
        submenu("mnuEdit", "&Edit", {{"mnuCopy", "&Copy", &frmFlexer::mnuCopy_Click}}),
        submenu("mnuView", "&View",
                {
                    {"mnuRaw", "&Raw Data", view(ViewedData::raw)},
                    {"mnuCalc", "&Calculated Data", view(ViewedData::calculated)},
                    {"mnuPlot", "&Plot Data", view(ViewedData::working)},
                    {"mnuExtra", "&Extra Data", view(ViewedData::extra)},
                }),
    });
    // The grid would answer any of these keys that is left to it by copying one cell.
    menuItem("mnuCopy").setShortcuts(QKeySequence::Copy);
    setMinimumSize(toPixels(leastSize));

    MSFlexGrid1 = add<QTableView>("MSFlexGrid1", {});
    // The view does not own its model. The window does, as the model's Qt parent.
    MSFlexGrid1->setModel(cells);
    MSFlexGrid1->setSelectionMode(QTableView::ContiguousSelection);
    MSFlexGrid1->horizontalHeader()->setMinimumSectionSize(toPixels(leastColumnWidth));
    // A header that shows which columns are selected has to ask that of every row.
    MSFlexGrid1->horizontalHeader()->setHighlightSections(false);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(toPixels(rowHeight));
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->hide();

    barProg = add<QProgressBar>("barProg", {});
    barProg->setTextVisible(false);
    barProg->setValue(0);
    // Takes effect at the next progress call, whose callback then returns false.
    onClick(barProg, [this] { filling = false; });
    onResize(&frmFlexer::Form_Resize);
    // Looks up menu entries, so it has to come after addMenuBar.
    followModel();
}

void frmFlexer::followModel()
{
    menuItem("mnuRaw").setEnabled(model.raw.isLoaded());
    menuItem("mnuCalc").setEnabled(model.calc.isPerformed());
}

void frmFlexer::Form_Resize()
{
    const auto [width, height] = insideSize();
    // An inside height of 3420 gives the grid 2970 and starts the bar at 3045, which leaves 75
    // between them.
    setPlace(*MSFlexGrid1, {0, 0, width, height - barRoom});
    setPlace(*barProg, {0, height - barHeight, width, barHeight});
}

void frmFlexer::showTable(ViewedData set)
{
    // Numbers this fill. If another begins while fill 1 yields, fillsBegun becomes 2 and fill 1
    // finds that its own number is out of date.
    const unsigned own = ++fillsBegun;
    filling = true;
    barProg->setValue(0);
    MSFlexGrid1->hide();
    // Emptied before any event can run, so Copy finds no selection from the former set during the
    // fill.
    cells->setGrid({});

    const auto isWanted = [this, own] { return fillsBegun == own && isLoaded(); };
    DataGrid grid(set, [&](int percent) {
        barProg->setValue(percent);
        // A click on the bar or a menu choice is handled inside this call, so showTable may be
        // entered again here.
        yieldToEvents(Input::accepted);
        return filling && isWanted();
    });
    // Either a newer fill has taken over the bar, the flag and the table, or the window is no
    // longer loaded, so nothing more may be touched. A fill stopped by a click goes on past this
    // point.
    if (!isWanted())
        return;

    filling = false;
    if (grid.isComplete())
        barProg->setValue(allDone);
    cells->setGrid(std::move(grid));
    MSFlexGrid1->show();
    MSFlexGrid1->resizeColumnsToContents();
    MSFlexGrid1->setCurrentIndex(cells->index(0, 0));
    MSFlexGrid1->setFocus();
    // Comes after setCurrentIndex, which would cut the selection down to one cell.
    if (set == ViewedData::working)
        MSFlexGrid1->selectAll();
}

void frmFlexer::mnuCopy_Click()
{
    // Grows to the rectangle around all selected ranges; a null rectangle adds nothing to the
    // union. Rows 2 to 5 of columns 1 to 3 become QRect(1, 2, 3, 4), whose bottom is 5 and right
    // is 3, so both ends are inclusive.
    QRect selected;
    for (const QItemSelectionRange& part : MSFlexGrid1->selectionModel()->selection())
        selected |= QRect(part.left(), part.top(), part.width(), part.height());
    if (selected.isEmpty())
        return;
    setStatus("Copying data to clipboard");
    QApplication::clipboard()->setText(
        toQt(cells->grid().clipboardText({toIndex(selected.top()), toIndex(selected.left()),
                                          toIndex(selected.bottom()), toIndex(selected.right())})));
    setStatusReady();
}

} // namespace bandscope

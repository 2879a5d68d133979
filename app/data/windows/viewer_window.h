#pragma once

#include "data/data_grid.h"
#include "platform/form.h"

class QProgressBar;
class QTableView;

namespace bandscope {

/// Shows one of the data sets in a grid, from which cells can be copied.
class frmFlexer : public Form {
public:
    frmFlexer();

    void followModel() override;

private:
    class GridModel;

    void Form_Resize();
    void showTable(ViewedData set);
    void mnuCopy_Click();

    /// Cleared by a click on the progress bar.
    bool filling = false;
    /// A fill gives way to any that begins while it yields.
    unsigned fillsBegun = 0;

    GridModel* cells;
    QTableView* MSFlexGrid1;
    QProgressBar* barProg;
};

} // namespace bandscope

// The windows are modeless and share one model, so they must stand being used in any order.

#include "platform/picture.h"
#include "support/window_test.h"

#include <QAbstractSlider>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressBar>
#include <QTabBar>
#include <QTest>

#include <random>
#include <set>

namespace bandscope {
namespace {

// Entries that most number fields can take; anyText draws from these six times in ten, so that
// many commands get past their input checks.
constexpr const char* plainTexts[] = {"1", "2", "3", "5", "8", "0.5", "100", "1020"};
// Entries that strain the reading of numbers: nothing at all, words, a comma as the fraction mark,
// 1e999, which no double can hold, and "nan", which many parsers accept as a number.
constexpr const char* oddTexts[] = {"",      "0",   "-1",  "abc",   "1e308",  "-1e308",  "1e-300", "40000",
                                    "1e999", "nan", "2,5", "a\"b,", "µ\t<b>", "-999.25", "1e20"};

/// Channels that the calculation recognises. The second well is shorter and wider, is logged upwards in
/// feet, and has gaps.
std::string wellText(bool second)
{
    // The titles fix the number of columns, so each row must add as many fields: seven for the
    // second well (depth, 8.5, four waves and the last channel) and five for the first.
    std::string text = second ? "DEPT\tCALI\tSGR\tDENS\tAC\tLLD\tCNL\n" : "DEPTH\tGR\tRHOB\tDT\tILD\n";
    for (int row = 0; row < (second ? 150 : 420); ++row) {
        // Each wave brings its own leading tab, so the fields can simply be joined. Its values
        // stay between middle - reach and middle + reach.
        const auto wave = [row](double middle, double reach, double rate) {
            return '\t' + std::to_string(middle + reach * std::sin(row * rate));
        };
        // The first well runs down from 1000 to about 1063.86 in 420 rows, the second up from 1100
        // to 1025.5 in 150, which makes the program sort it.
        text += std::to_string(second ? 1100 - row * 0.5 : 1000 + row * 0.1524);
        if (second)
            text += "\t8.5";
        text += wave(80, 60, 0.11) + wave(2.3, 0.3, 0.07) + wave(90, 30, 0.19) + wave(20, 19, 0.05);
        // Rows 0, 9, 18 and so on up to 144 get the gap value -999.25, 17 of the 150.
        if (second)
            text += row % 9 == 0 ? "\t-999.25" : wave(0.2, 0.2, 0.13);
        text += '\n';
    }
    return text;
}

// A table with no rows counts as finite, so the callers may pass one that has not been filled yet.
bool isFinite(const Table& table)
{
    for (std::size_t row = 0; row < table.rows(); ++row) {
        if (!std::ranges::all_of(table.row(row), [](double value) { return std::isfinite(value); }))
            return false;
    }
    return true;
}

// The ASSERT macros return from this function only, not from the test, which is why the test calls
// it inside ASSERT_NO_FATAL_FAILURE. Everything kept per raw line must have exactly as many
// entries as there are raw lines, or an index from one would run off another.
void checkRawInvariants()
{
    const RawDataSet& raw = model.raw;
    ASSERT_EQ(raw.rawTitles.size(), raw.rawChannels());
    ASSERT_EQ(raw.rawMinMax.size(), raw.rawChannels());
    ASSERT_EQ(model.plot.rawToPlot.size(), raw.rawLines());
    ASSERT_EQ(model.clusters.rawCluster.size(), raw.rawLines());
    ASSERT_TRUE(!model.calc.isPerformed() || model.calc.calcData.rows() == raw.rawLines());
    ASSERT_TRUE(isFinite(raw.rawData) && isFinite(model.calc.calcData));
    // Each raw line either names an existing plot row, counted from 0, or holds noRow.
    for (const std::int32_t row : model.plot.rawToPlot)
        ASSERT_TRUE(row == noRow || (row >= 0 && std::cmp_less(row, model.plot.plotLines()))) << row;
    // Cluster numbers count from 1, unlike the rows above: with clusterCount 3 the valid ones are
    // 1, 2, 3 and noCluster.
    for (const std::int32_t cluster : model.clusters.rawCluster)
        ASSERT_TRUE(cluster == noCluster || (cluster >= 1 && cluster <= model.clusters.clusterCount))
            << cluster;
}

void checkWorkingInvariants()
{
    const PlotDataSet& plot = model.plot;
    // This must come first: with no lines, plotLines() - 1 below would wrap round to a huge index.
    ASSERT_GT(plot.plotLines(), 0u);
    ASSERT_TRUE(isFinite(plot.plotData) && isFinite(model.extra.extraData));
    ASSERT_EQ(plot.dataDepthMin, plot.depth(0));
    ASSERT_EQ(plot.dataDepthMax, plot.depth(plot.plotLines() - 1));
    // Depths may repeat but never decrease, even after loading the well that is logged upwards.
    for (std::size_t row = 1; row < plot.plotLines(); ++row)
        ASSERT_LE(plot.depth(row - 1), plot.depth(row));
    // The cluster numbers of the plot are either absent altogether or given for every line.
    ASSERT_THAT(model.clusters.plotCluster.numbers.size(), testing::AnyOf(0u, plot.plotLines()));
    ASSERT_THAT(model.clusters.plotCluster.numbers,
                testing::Each(testing::Le(model.clusters.plotCluster.count)));
    ASSERT_LE(model.extra.extraLines(), ExtraDataSet::mostPoints);
    for (const Range range : model.scales.columnRange)
        ASSERT_TRUE(std::isfinite(range.min) && std::isfinite(range.max) && !range.isEmpty());
    ASSERT_TRUE(std::isfinite(model.extraStyle.extraAxisMin) && std::isfinite(model.extraStyle.extraAxisMax));
    ASSERT_GT(model.depthAxis.depthScale, 0);
}

// Drives the program with random commands. doSomething performs one of them on a random window,
// improvise answers the dialogs that it brings up, and duringYield may slip a further command into
// one that is still running. Every choice draws from the same generator, so a seed replays a step
// exactly, and adding, removing or reordering a call of chance or pick changes what the seeds do.
class AnyOrder : public WindowTest {
protected:
    AnyOrder()
    {
        // The robot calls this for dialogs that have no prepared answer, and rejects the dialog
        // when it returns false.
        dialogs.improvise = [this](QDialog& dialog) { return improvise(dialog); };
        feedback.duringYield = [this](Input input) {
            // Queued, so that it arrives within the yield as a user's click would.
            if (input == Input::accepted && nesting == 1 && chance(0.05))
                QMetaObject::invokeMethod(
                    &dialogs, [this] { doSomething(); }, Qt::QueuedConnection);
        };
    }

    // The count is raised for the whole command, so a command that runs inside another sees 2 and
    // its yields queue no more.
    void doSomething()
    {
        ++nesting;
        std::vector<Form*> shown;
        std::ranges::copy_if(loadedForms(), std::back_inserter(shown), &Form::isVisible);
        for (const Form* const window : shown)
            everShown.insert(window->objectName().toStdString());

        // One time in five the main window is used whatever else is open; otherwise pick needs at
        // least one visible window, which the test asserts after each step.
        Form& target = chance(0.2) ? window("frmMain") : *pick(shown);
        // A target that is not visible can only be the main window, since the others come from
        // those shown. It is hidden while the print preview is up, so the preview's Command2 is
        // clicked to get back from there.
        if (chance(0.03) && isShown("frmMain"))
            followARecipe();
        else if (!target.isVisible())
            click(*window("frmPrintPreview").findChild<Button*>("Command2"));
        else if (chance(0.03))
            target.close();
        else
            useSomethingIn(target);
        --nesting;
    }

    // Seeded again before each step, never carried over from one step to the next.
    std::mt19937 random;
    // Gathers names over the whole run, to prove at its end that the windows were really reached.
    std::set<std::string> everShown;
    // Names what was used since the step began, in order, so that a failure can be followed by
    // hand.
    std::string trail;

private:
    // The share is scaled to the generator's largest value: chance(0.2) is true for draws below
    // 858993459 of 4294967295.
    bool chance(double share) { return random() < share * std::mt19937::max(); }
    // The count must not be 0, because the remainder is undefined then.
    std::size_t below(std::size_t count) { return random() % count; }
    // Returns a copy, so that a temporary array may be passed without leaving a dangling
    // reference.
    auto pick(const auto& choices) -> std::ranges::range_value_t<decltype(choices)>
    {
        return choices[below(std::size(choices))];
    }
    const char* anyText() { return chance(0.6) ? pick(plainTexts) : pick(oddTexts); }

    void note(const QObject& used) { trail.append(" ").append(used.objectName().toStdString()); }

    // QAbstractButton::click does not move the focus as a real click may, so it is moved first and
    // the field that loses it can react.
    void click(QAbstractButton& button)
    {
        note(button);
        button.setFocus();
        button.click();
    }

    /// Chance alone seldom chooses the sensible channels that the later commands need.
    void followARecipe()
    {
        struct Recipe {
            const char* entry;
            const char* window;
            std::vector<std::pair<const char*, std::vector<int>>> choices;
            const char* button;
            std::vector<const char*> checked;
        };
        // An empty list of rows, as for lstDepth, only moves the focus there and keeps the
        // selection that the window made itself.
        const std::vector<std::pair<const char*, std::vector<int>>> columns{
            {"lstLeft", {2}}, {"lstMiddle", {3}}, {"lstRight", {4}}, {"lstDepth", {}}};
        // Recipes that end early leave their checked list empty.
        const Recipe recipes[] = {
            {"mndFileOpenWire", "frmOpenWire1", {}, "cmdOK", {"optTab", "chkTitles"}},
            {"mnuFilter", "frmSelectLogs", columns, "cmdOK"},
            {"mnuCalc", "frmCalcs", {}, "cmdCalc"},
            {"mnuPCA", "frmPCA", {{"lstData", {2, 3, 4}}}, "Command2"},
            {"mnuCluster", "frmCluster", {{"lstData", {2, 3}}}, "Command2"},
        };
        const Recipe& recipe = recipes[below(std::size(recipes))];
        note(window("frmMain").menuItem(recipe.entry));
        window("frmMain").menuItem(recipe.entry).trigger();
        // The window need not have opened, for instance when improvise turned down the file dialog
        // that comes before it.
        if (!isShown(recipe.window))
            return;
        Form& opened = window(recipe.window);
        for (const char* const name : recipe.checked)
            opened.findChild<QAbstractButton*>(name)->setChecked(true);
        const auto list = [&](const char* name) { return opened.findChild<QListWidget*>(name); };
        // The old selection is cleared once and the rows are then added to it, so several can be
        // chosen. Row numbers wrap to the length of the list: entry 4 in a list of three becomes
        // row 1. The max keeps an empty list from dividing by zero.
        for (const auto& [name, entries] : recipe.choices) {
            moveFocusTo(*list(name));
            if (!entries.empty())
                list(name)->clearSelection();
            for (const int entry : entries)
                list(name)->setCurrentRow(entry % std::max(list(name)->count(), 1),
                                          QItemSelectionModel::Select);
        }
        click(*opened.findChild<QPushButton*>(recipe.button));
    }

    // A widget gets the focus only while its window is active, so the window is activated first.
    static void moveFocusTo(QWidget& control)
    {
        QApplication::setActiveWindow(control.window());
        control.setFocus();
    }

    void useSomethingIn(Form& window)
    {
        std::vector<QObject*> usable;
        for (QWidget* const control : window.findChildren<QWidget*>()) {
            // Labels do nothing when used, and names that begin with qt_ belong to parts that Qt
            // builds inside its own widgets.
            const bool passive = qobject_cast<QLabel*>(control) || control->objectName().startsWith("qt_");
            // Push buttons are entered three times to be chosen three times as often: with two of
            // them and four other controls, a button is used in 6 of 10 cases.
            if (control->isVisible() && control->isEnabled() && !control->objectName().isEmpty() && !passive)
                usable.insert(usable.end(), qobject_cast<QPushButton*>(control) ? 3 : 1, control);
        }
        // An entry counts only if its menu is enabled too, and not if it merely opens a submenu.
        for (QAction* const entry : window.findChildren<QAction*>()) {
            const auto* const menu = qobject_cast<QMenu*>(entry->parent());
            if (menu && menu->menuAction()->isEnabled() && entry->isEnabled() && !entry->menu())
                usable.push_back(entry);
        }
        QObject* const chosen = pick(usable);
        note(window);
        if (auto* const entry = qobject_cast<QAction*>(chosen)) {
            note(*entry);
            entry->trigger();
        } else {
            // The cast holds because only widgets and actions were gathered, and actions are dealt
            // with above.
            use(*static_cast<QWidget*>(chosen));
        }
    }

    void use(QWidget& control)
    {
        moveFocusTo(control);
        if (auto* const button = qobject_cast<QAbstractButton*>(&control))
            return click(*button);
        note(control);
        // An editable combo box is filled through its line edit. One that is not editable has
        // none, and goes on to the keys and clicks below.
        auto* const combo = qobject_cast<QComboBox*>(&control);
        if (auto* const box = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(&control)) {
            box->setText(anyText());
            // The text is read back, since the field may have shortened or changed what was set.
            trail.append("=").append(box->text().toStdString());
            return;
        }
        // Mouse events must go to the part that handles them: the viewport of a scrolling area, or
        // the bar of a tab widget. Sent to the outer widget they would miss the list rows and
        // tabs.
        auto* const area = qobject_cast<QAbstractScrollArea*>(&control);
        auto* const tabs = control.findChild<QTabBar*>({}, Qt::FindDirectChildrenOnly);
        QWidget& face = area ? *area->viewport() : tabs ? *tabs : control;
        const QPoint at(static_cast<int>(below(face.width())), static_cast<int>(below(face.height())));
        // A key comes in 20% of cases, a double click in 16% (0.2 of the remaining 80%) and a
        // single click in 64%, half of those with Ctrl, which extends a selection in many lists.
        if (chance(0.2))
            QTest::keyClick(&control,
                            pick(std::array{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Q, Qt::Key_Up}));
        else if (chance(0.2))
            QTest::mouseDClick(&face, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(&face, Qt::LeftButton, chance(0.5) ? Qt::ControlModifier : Qt::NoModifier, at);
    }

    bool improvise(QDialog& dialog)
    {
        if (qobject_cast<QMessageBox*>(&dialog)) {
            // Answering No keeps the question about quitting from ending the run. Boxes with a
            // single button and those over another dialog never get here, as the robot settles
            // them itself.
            static_cast<QMessageBox&>(dialog).button(QMessageBox::No)->click();
        } else if (chance(0.1)) {
            return false;
        } else if (auto* const input = qobject_cast<QInputDialog*>(&dialog)) {
            if (chance(0.5))
                input->setTextValue(anyText());
            input->accept();
        } else if (const auto* const files = qobject_cast<QFileDialog*>(&dialog)) {
            const Path path = fileFor(*files);
            // The saved files exist only once some earlier command has written them, and a dialog
            // for opening would not close on a missing file.
            if (files->acceptMode() == QFileDialog::AcceptOpen && !std::filesystem::exists(path))
                return false;
            DialogRobot::enterFile(dialog, path);
        } else if (qobject_cast<QPrintDialog*>(&dialog)) {
            DialogRobot::enterFile(dialog, folder / "printed.pdf");
        } else {
            dialog.accept();
        }
        return true;
    }

    /// Mostly of the kind that is asked for.
    Path fileFor(const QFileDialog& dialog)
    {
        // The suffix comes from the dialog, so a later dialog for opening finds the file under the
        // same name: bsb gives saved.bsb.
        if (dialog.acceptMode() == QFileDialog::AcceptSave)
            return folder / ("saved." + dialog.defaultSuffix().toStdString());
        const QString kinds = dialog.nameFilters().join(' ');
        // One time in ten the file may be of the wrong kind, so that the readers also meet
        // contents they do not expect.
        if (chance(0.1))
            return folder / pick(std::array{"saved.bsb", "saved.bsi", "saved.txt", "saved.bmp", "extra.txt"});
        if (kinds.contains(".bs"))
            return folder / (kinds.contains(".bsb") ? "saved.bsb" : "saved.bsi");
        return dialog.windowTitle().contains("Extra") ? extra : pick(wells);
    }

    // The base class has already made the folder when these members are initialised, so the files
    // are there before the first command.
    std::array<Path, 2> wells{folder.write("first.txt", wellText(false)),
                              folder.write("second.txt", wellText(true))};
    // Has a depth out of order, a gap and a zero among its values.
    Path extra =
        folder.write("extra.txt", "Core porosity\n1010 0.2\n1005 -999.25\n1030 0.3\n1031 0\n1060 0.1\n");
    // 0 between commands, 1 inside a command and more inside one that interrupted another.
    int nesting = 0;
};

// A variable that is set but holds no number gives 0, not the default.
int numberFromEnvironment(const char* name, int otherwise)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

TEST_F(AnyOrder, ThousandsOfCommandsLeaveTheModelWhole)
{
    // Setting ANY_ORDER_SEED tries another 4000 commands; seed 1 at step 250 starts the generator
    // from 1000250.
    const int seed = numberFromEnvironment("ANY_ORDER_SEED", 1);
    for (int step = 0; step < 4000; ++step) {
        // Afresh for each step, so that a redraw begun by a timer cannot shift all that follows.
        random.seed(static_cast<unsigned>(seed * 1'000'000 + step));
        trail.clear();
        doSomething();
        // Lets work that the command only posted finish before the model is checked.
        handleEvents();

        SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step) + ":" + trail);
        ASSERT_NO_FATAL_FAILURE(checkRawInvariants());
        ASSERT_NO_FATAL_FAILURE(checkWorkingInvariants());
        ASSERT_TRUE(isShown("frmMain") || isShown("frmPrintPreview"));
        ASSERT_THAT(dialogs.takeMessages(),
                    testing::Not(testing::Contains(testing::StartsWith("The command failed"))));
        // A busy cursor that is left behind means that some command ended without restoring it.
        for (const Form* const window : loadedForms())
            ASSERT_EQ(window->cursor().shape(), Qt::ArrowCursor) << window->objectName().toStdString();
    }
    // This depends on the number of steps and on the chances above; with fewer steps a rarely
    // opened window may be missed.
    EXPECT_THAT(everShown, testing::SizeIs(22)) << "the commands should reach every window but the splash";
}

} // namespace
} // namespace bandscope

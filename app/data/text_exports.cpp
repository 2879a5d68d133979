/*
 * Turns tables of logs into tab-separated text, a line of titles and then a line for each row. The
 * raw and calculated exports share one path, which steps through the rows and drops those outside
 * a depth range. The selected export gathers channels from both tables into one list and writes
 * them side by side. Lines are built in one reused buffer, and an export takes effect only at its
 * closing finish().
 */
#include "data/text_exports.h"

#include "base/text.h"
#include "data/logs.h"
#include "data/progress.h"
#include "model/model.h"

namespace bandscope {
namespace {

constexpr std::size_t rowsPerReport = 250;

/// Writes lines of fields to a file that replaces its target at finish().
class TabbedFile {
public:
    enum class Tabs { betweenFields, afterEachField };

    explicit TabbedFile(const Path& path, Tabs tabs = Tabs::betweenFields) : file_(path), tabs_(tabs) {}

    // Bypasses the field buffer, so it belongs between finished lines: fields still pending would
    // come out after this text.
    void writeLine(std::string text) { file_.write(text.append(crlf)); }

    void add(const std::string& title) { line_.append(title).push_back('\t'); }
    void add(double value)
    {
        appendFixed(line_, value, valuePlaces);
        line_.push_back('\t');
    }

    void endFields()
    {
        // With tabs between fields a line needs at least one field, since pop_back() on an empty
        // string is undefined.
        if (tabs_ == Tabs::betweenFields)
            line_.pop_back();
        file_.write(line_.append(crlf));
        line_.clear();
    }

    void writeFields(const auto& fields)
    {
        for (const auto& field : fields)
            add(field);
        endFields();
    }

    void finish()
    {
        file_.commit();
        setStatusReady();
    }

private:
    ReplacementFile file_;
    Tabs tabs_;
    std::string line_;
};

/// Visits every stride-th row, and reports at the first and then at every so many of those.
void visitRows(const RowProgress& progress, std::size_t stride, const auto& visit)
{
    // The stride must be at least 1, or the row would never advance. Ten rows with a stride of 4
    // give rows 0, 4 and 8.
    for (std::size_t row = 0, visited = 0; row < progress.rows; row += stride, ++visited) {
        if (visited % progress.rowsPerReport == 0)
            progress.show(row + 1);
        visit(row);
    }
}

void exportLogs(const Path& path, const LogSet& logs, const ExportedRows& wanted, std::string_view task)
{
    const RowProgress progress{task, logs.rows.rows(), rowsPerReport};
    progress.show(0);
    TabbedFile file(path);
    file.writeFields(logs.titles);
    visitRows(progress, wanted.stride, [&](std::size_t row) {
        // The stride counts rows of the table, not matches: with a stride of 10, a range that
        // covers only rows 15 to 18 yields nothing.
        if (wanted.depths.contains(logs.rows(row, wanted.depthChannel)))
            file.writeFields(logs.rows.row(row));
    });
    file.finish();
}

struct SelectedChannel {
    // The table must outlive the LogSet it was reached through, because addChannels() is handed
    // temporaries that are gone before the rows are read.
    const Table* rows;
    std::size_t index;
    std::string title;
};

void addChannels(std::vector<SelectedChannel>& selected, const LogSet& logs,
                 const std::vector<std::size_t>& channels)
{
    for (const std::size_t channel : channels)
        selected.push_back({&logs.rows, channel, logs.titles[channel]});
}

} // namespace

void exportRawData(const Path& path, const ExportedRows& rows)
{
    exportLogs(path, rawLogs(), rows, "Saving raw data - ");
}

void exportCalculatedData(const Path& path, const ExportedRows& rows)
{
    exportLogs(path, calculatedLogs(), rows, "Saving calculated data - ");
}

void exportWorkingData(const Path& path)
{
    setStatus("Saving working data");
    const LogSet logs = workingLogs();
    TabbedFile file(path);
    file.writeFields(logs.titles);
    for (std::size_t row = 0; row < logs.rows.rows(); ++row)
        file.writeFields(logs.rows.row(row));
    file.finish();
}

void exportSelectedData(const Path& path, const std::vector<std::size_t>& rawChannels,
                        const std::vector<std::size_t>& calculatedChannels, std::size_t stride)
{
    std::vector<SelectedChannel> selected;
    addChannels(selected, rawLogs(), rawChannels);
    if (!calculatedChannels.empty())
        addChannels(selected, calculatedLogs(), calculatedChannels);

    // The raw row count governs the loop, so a calculated table has to hold at least as many rows.
    const RowProgress progress{"Outputing selected data - ", model.raw.rawLines(), rowsPerReport};
    TabbedFile file(path, TabbedFile::Tabs::afterEachField);
    file.writeLine("Output of selected logs from Bandscope");
    file.writeLine(model.files.dataFileTitle);
    file.writeLine(std::to_string(progress.rows) + " lines output at a frequency of" + signedNumber(stride));
    for (const SelectedChannel& channel : selected)
        file.add(channel.title);
    file.endFields();
    visitRows(progress, stride, [&](std::size_t row) {
        for (const SelectedChannel& channel : selected)
            file.add((*channel.rows)(row, channel.index));
        file.endFields();
    });
    file.finish();
}

} // namespace bandscope

#pragma once

#include "analysis/sample.h"
#include "analysis/windows/number_box.h"

namespace bandscope {

/// The controls down the left side of an analysis window, which say what is to be analysed.
class SourcePicker {
public:
    enum class WorkingData { offered, withheld };

    /// The height of the data list is in twips.
    SourcePicker(Form& window, int dataListHeight, WorkingData workingData);
    SourcePicker(const SourcePicker&) = delete;
    SourcePicker& operator=(const SourcePicker&) = delete;

    DataSource source() const { return source_; }
    /// Refuses a depth that is not a number.
    Selection selection() const;

    /// Keeps the lists those of the data that are loaded.
    void followModel();

private:
    void choose(DataSource source);

    DataSource source_ = DataSource::raw;
    std::vector<std::string> listedNames_;
    std::uint64_t listedLoad_ = 0;

    ListBox* lstDepth_;
    ListBox* lstData_;
    OptionButton* optRaw_;
    std::optional<RangeBoxes> depths_;
};

/// A report that goes to the end of a text area, where each piece is seen at once. The area's columns are
/// made wide enough for the names of the selected channels.
Report reportInto(TextArea& area, std::string analysis, const Selection& selection);

} // namespace bandscope

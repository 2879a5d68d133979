/*
 * Writes numbers into text boxes and reads them back. Every way of showing a number goes through
 * offer, which stores it beside the text written. Both readers return the stored number while the
 * box still holds that text, and parse the box otherwise.
 */
#include "analysis/windows/number_box.h"

#include "analysis/report.h"
#include "base/text.h"
#include "model/model.h"
#include "platform/application.h"

#include <charconv>

namespace bandscope {

double requireNumber(std::string_view text, std::string_view askedFor)
{
    if (const std::optional<double> number = parseRegionalNumber(text, regionalSeparators()))
        return *number;
    throw Refusal("Please enter a number for \"" + std::string(askedFor) + "\".");
}

NumberBox::NumberBox(Form& window, const Layout& layout) : caption_(layout.caption)
{
    constexpr int labelHeight = 240;
    const Place& place = layout.place;
    window.add<Label>(layout.labelName, {place.left, place.top - labelHeight, place.width, labelHeight},
                      caption_);
    box_ = window.add<TextBox>(layout.name, place, layout.contents);
}

double NumberBox::value() const
{
    return isAsOffered() ? offered_->value : requireNumber(box_->contents(), caption_);
}

double NumberBox::leadingValue() const
{
    // leadingNumber is given a point as the decimal sign. Where the region uses a comma, "2,5 cm"
    // is read as 2.5.
    return isAsOffered() ? offered_->value
                         : leadingNumber(replaceAll(box_->contents(), regionalSeparators().decimal, "."));
}

void NumberBox::show(double value)
{
    offer(value, generalNumber(value, regionalSeparators()));
}

void NumberBox::show(float value)
{
    std::array<char, 32> shortest;
    const char* const end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), value).ptr;
    // Widened directly, the single-precision 0.1 would become 0.10000000149. Its shortest text,
    // "0.1", gives the double 0.1, which narrows to the same float again.
    show(leadingNumber({shortest.data(), end}));
}

void NumberBox::showDepth(double depth)
{
    offer(depth, formatNumber(depth, depthPattern, regionalSeparators()));
}

void NumberBox::offer(double value, std::string text)
{
    box_->setContents(text);
    offered_ = {value, std::move(text)};
}

bool NumberBox::isAsOffered() const
{
    // Compares texts, so an edit that is undone by hand counts as none. Before the first offer
    // this is false, and the contents from the layout are parsed.
    return offered_ && offered_->text == box_->contents();
}

void RangeBoxes::showWorkingDepths()
{
    min.showDepth(model.plot.dataDepthMin);
    max.showDepth(model.plot.dataDepthMax);
}

} // namespace bandscope

#pragma once

#include "graphics/display_list.h"
#include "model/status.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bandscope {

/// Hears all feedback while it lives, and passes it on to whoever heard it before.
class FeedbackRecorder : public Feedback {
public:
    FeedbackRecorder() { stepIn(); }
    ~FeedbackRecorder() override { setFeedback(nullptr); }

    /// For when someone else has begun to listen since.
    void stepIn() { earlier_ = setFeedback(this); }

    std::vector<std::string> statuses;
    std::vector<std::string> notices;
    std::size_t yields = 0;
    /// Stands for what the user does while an operation yields.
    std::function<void(Input)> duringYield;

private:
    void showStatus(const std::string& text) override
    {
        statuses.push_back(text);
        if (earlier_)
            earlier_->showStatus(text);
    }

    void showNotice(const std::string& text, Icon icon) override
    {
        notices.push_back(text);
        if (earlier_)
            earlier_->showNotice(text, icon);
    }

    void yield(Input input) override
    {
        ++yields;
        // A copy, so that it may replace itself.
        if (const auto action = duringYield)
            action(input);
        if (earlier_)
            earlier_->yield(input);
    }

    Feedback* earlier_ = nullptr;
};

/// Keeps what is drawn, in device pixels. A character is half an em wide and a line one em high.
class RecordingSurface : public DisplayList {
public:
    explicit RecordingSurface(Size pixels, double resolution = 96) : DisplayList(pixels, resolution) {}

    Size measure(std::string_view text, const Font& font) const override
    {
        const double em = font.size / pointsPerInch * dotsPerInch();
        return {static_cast<double>(text.size()) * em / 2, em};
    }

    template <typename Kind>
    std::vector<Kind> all(std::size_t page = 0) const
    {
        std::vector<Kind> found;
        for (const Shape& shape : pages().at(page)) {
            if (const auto* const one = std::get_if<Kind>(&shape))
                found.push_back(*one);
        }
        return found;
    }
};

} // namespace bandscope

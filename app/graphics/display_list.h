#pragma once

#include "graphics/surface.h"

#include <deque>
#include <variant>
#include <vector>

namespace bandscope {

/// A surface that keeps what is drawn on it, page by page, to be painted later or not at all.
class DisplayList : public Surface {
public:
    using Shape =
        std::variant<shape::Line, shape::Frame, shape::FilledBox, shape::Dot, shape::Ellipse, shape::Text>;
    using Page = std::deque<Shape>;

    const std::vector<Page>& pages() const { return pages_; }

    void newPage() override { pages_.emplace_back(); }

    void paint(const shape::Line& line) override { pages_.back().emplace_back(line); }
    void paint(const shape::Frame& frame) override { pages_.back().emplace_back(frame); }
    void paint(const shape::FilledBox& box) override { pages_.back().emplace_back(box); }
    void paint(const shape::Dot& dot) override { pages_.back().emplace_back(dot); }
    void paint(const shape::Ellipse& ellipse) override { pages_.back().emplace_back(ellipse); }
    void paint(const shape::Text& text) override { pages_.back().emplace_back(text); }

protected:
    using Surface::Surface;

private:
    std::vector<Page> pages_{1};
};

} // namespace bandscope

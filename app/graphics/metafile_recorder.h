#pragma once

#include "graphics/metafile_format.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bandscope {

/// Records a drawing as the bytes of a Windows metafile with an anisotropic mapping.
class MetafileRecorder {
    enum Kind { penKind, brushKind, fontKind, kindCount };
    using Slot = std::uint16_t;

public:
    /// A pen, brush or font in use. When its scope ends, the one that it replaced is selected again and
    /// it is deleted, which frees its slot in the object table.
    class [[nodiscard]] InUse {
    public:
        ~InUse() { recorder_.release(kind_, replaced_); }

        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;

    private:
        friend MetafileRecorder;
        InUse(MetafileRecorder& recorder, Kind kind, Slot replaced)
            : recorder_(recorder), kind_(kind), replaced_(replaced)
        {
        }

        MetafileRecorder& recorder_;
        Kind kind_;
        Slot replaced_;
    };

    MetafileRecorder(wmf::UnitPoint windowOrigin, wmf::UnitPoint windowExtent);

    InUse use(const wmf::Pen& pen);
    InUse use(const wmf::Brush& brush);
    InUse use(const wmf::Typeface& font);

    // These draw with the pen, brush and font in use.
    void line(wmf::UnitPoint from, wmf::UnitPoint to);
    void rectangle(const wmf::UnitBox& box);
    void ellipse(const wmf::UnitBox& box);
    void setTextAlign(wmf::Align align);
    void textOut(wmf::UnitPoint at, std::string_view text);

    // These bring a pen and a brush of their own.
    void line(wmf::UnitPoint from, wmf::UnitPoint to, const wmf::Pen& pen);
    void rectangle(const wmf::UnitBox& box, const wmf::Pen& pen, const wmf::Brush& brush);
    void ellipse(const wmf::UnitBox& box, const wmf::Pen& pen, const wmf::Brush& brush);

    void setPixel(wmf::UnitPoint at, Colour colour);

    /// Ends the recording and hands over the complete file. Nothing may be in use any more.
    std::string finish() &&;

private:
    void record(wmf::Function function, std::initializer_list<int> words, std::string_view tail = {});
    Slot create(const wmf::Pen& pen);
    Slot create(const wmf::Brush& brush);
    Slot create(const wmf::Typeface& font);
    Slot takeSlot();
    Slot createDefault(Kind kind);
    InUse select(Kind kind, Slot slot);
    void release(Kind kind, Slot replaced);

    std::string bytes_;
    std::uint32_t largestRecord_ = 0;
    std::vector<bool> slotTaken_;
    std::array<std::optional<Slot>, kindCount> selected_;
};

} // namespace bandscope

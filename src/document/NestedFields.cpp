/*
 * Builds the field lists that a nested font, pen or brush property walks when streaming, along
 * with the name lists that their enumeration and set codecs index into. Each list is a
 * function-local static, so the first call builds it and later calls return the same vector. The
 * local scalar helper turns a pointer to a data member into the integer get and set that a codec
 * works on. The font's Name field is text instead, with getText and setText and no codec.
 */
#include "NestedFields.h"

// The codec writes a value as the name at that index, so position n must name the pen style whose
// value is n.
const std::vector<QByteArray>& penStyleNames()
{
    static const std::vector<QByteArray> names{"psSolid",      "psDash",  "psDot",        "psDashDot",
                                               "psDashDotDot", "psClear", "psInsideFrame"};
    return names;
}

const std::vector<QByteArray>& brushStyleNames()
{
    // Same order as TBrushStyle: bsClear has the value 1, so a brush style of 1 streams as
    // bsClear.
    static const std::vector<QByteArray> names{"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                               "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};
    return names;
}

const std::vector<QByteArray>& fontStyleNames()
{
    // Set member names: bit i of a style value stands for name i, so fsBold is bit 0 and
    // fsStrikeOut is bit 3.
    static const std::vector<QByteArray> names{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    return names;
}

namespace {
template <class T, class M>
NestedField<T> scalar(const char* name, ScalarCodec codec, M T::*member, std::optional<int64_t> def)
{
    NestedField<T> f;
    f.name = name;
    f.codec = std::move(codec);
    // get widens the member to int64 for the codec; set converts the stream's integer back to the
    // member's type with a plain M(x) conversion.
    f.get = [member](const T& v) { return int64_t(v.*member); };
    f.set = [member](T& v, int64_t x) { v.*member = M(x); };
    f.defaultValue = def;
    return f;
}
} // namespace

const std::vector<NestedField<StoredFont>>& fontFields()
{
    // Built by a lambda because Size and Charset have their set replaced after scalar() creates
    // them.
    static const std::vector<NestedField<StoredFont>> fields = [] {
        std::vector<NestedField<StoredFont>> f;
        // Color and Height have no default, so both are written every time.
        f.push_back(scalar("Color", ScalarCodec(ScalarKind::Color), &StoredFont::Color, std::nullopt));
        f.push_back(scalar("Height", ScalarCodec(ScalarKind::Integer), &StoredFont::Height, std::nullopt));
        NestedField<StoredFont> name;
        name.name = "Name";
        name.getText = [](const StoredFont& v) { return v.Name; };
        name.setText = [](StoredFont& v, const QString& s) { v.Name = s; };
        f.push_back(name);
        // Pitch is left out when it is fpDefault; the three names stand for Pitch values 0 to 2.
        f.push_back(scalar("Pitch",
                           ScalarCodec(ScalarKind::Enumeration, {"fpDefault", "fpVariable", "fpFixed"}),
                           &StoredFont::Pitch, fpDefault));
        f.push_back(scalar("Style", ScalarCodec(ScalarKind::Set, fontStyleNames()), &StoredFont::Style,
                           std::nullopt));
        // Size borrows Height's getter only to fill get; with written false, the writer skips it
        // and never calls that getter.
        NestedField<StoredFont> size =
            scalar("Size", ScalarCodec(ScalarKind::Integer), &StoredFont::Height, {});
        size.set = [](StoredFont& v, int64_t points) {
            // A point size from the stream is clamped to the 16-bit range before it becomes the
            // height, so 40000 is set as 32767.
            v.setPointSize(int(std::clamp<int64_t>(points, -32768, 32767)));
        };
        size.written = false;
        f.push_back(size);
        NestedField<StoredFont> charset =
            scalar("Charset", ScalarCodec(ScalarKind::Integer), &StoredFont::Height, {});
        // A charset from the stream is decoded, which keeps the reader in step, and then dropped.
        charset.set = [](StoredFont&, int64_t) {};
        charset.written = false;
        f.push_back(charset);
        return f;
    }();
    return fields;
}

const std::vector<NestedField<StoredPen>>& penFields()
{
    // Mode's sixteen names run from pmBlack to pmNotXor. A mode is written as the name at its
    // value's index, so the list must keep the enum's order.
    static const std::vector<NestedField<StoredPen>> fields{
        scalar("Color", ScalarCodec(ScalarKind::Color), &StoredPen::Color, sw::clBlack),
        scalar("Mode",
               ScalarCodec(ScalarKind::Enumeration,
                           {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
                            "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge",
                            "pmMask", "pmNotMask", "pmXor", "pmNotXor"}),
               &StoredPen::Mode, pmCopy),
        scalar("Style", ScalarCodec(ScalarKind::Enumeration, penStyleNames()), &StoredPen::Style, psSolid),
        scalar("Width", ScalarCodec(ScalarKind::Integer), &StoredPen::Width, 1),
    };
    return fields;
}

const std::vector<NestedField<StoredBrush>>& brushFields()
{
    // Color is left out when it is clWhite and Style when it is bsSolid, matching StoredBrush's
    // member defaults, so a default brush writes nothing.
    static const std::vector<NestedField<StoredBrush>> fields{
        scalar("Color", ScalarCodec(ScalarKind::Color), &StoredBrush::Color, sw::clWhite),
        scalar("Style", ScalarCodec(ScalarKind::Enumeration, brushStyleNames()), &StoredBrush::Style,
               bsSolid),
    };
    return fields;
}

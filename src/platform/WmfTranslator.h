#pragma once
// Plays the records of a Windows metafile into an enhanced metafile writer, one by one: state,
// objects (created in the lowest free place of the table, as the metafile's own player does),
// drawing and bitmaps. What it cannot translate it leaves out; it never reads past a record.
#include "EmfWriter.h"
#include "WmfRecord.h"

#include <QPoint>
#include <set>
#include <vector>

namespace sw {

class WmfTranslator {
public:
    explicit WmfTranslator(EmfWriter& out) : out(out) {}

    // The size of the enhanced metafile's handle table the records played so far need.
    int handles() const { return int(objects.size()) + 1; }
    void play(const WmfRecord& r);

private:
    enum class Kind : uint8_t { Free, Emitted, Placeholder };
    struct Slot {
        Kind kind = Kind::Free;
        bool font = false;
        uint8_t charset = 0;
    };

    bool playState(const WmfRecord& r);
    bool playObject(const WmfRecord& r);
    bool playDrawing(const WmfRecord& r);
    void playBitmap(const WmfRecord& r);
    void setWindowOrg(QPoint at);
    void setViewportOrg(QPoint at);
    template <class Write> void create(Kind kind, Write&& write);
    void createFont(const WmfRecord& r);
    void createPatternBrush(const WmfRecord& r);
    void selectObject(int index);
    void deleteObject(int index);
    void arc(uint32_t type, const WmfRecord& r);
    void poly(uint32_t type, const WmfRecord& r);
    void polyPolygon(const WmfRecord& r);
    void textOut(const WmfRecord& r);
    void extTextOut(const WmfRecord& r);
    void text(QPoint at, const QByteArray& ansi, int options, const QRect& box, const QByteArray& dx);
    void stretchDib(const QByteArray& dib, int usage, uint32_t rop, QRect source, QRect target);
    void patBlt(uint32_t rop, QRect box);

    EmfWriter& out;
    std::vector<Slot> objects;
    std::set<int> freed; // free places below the end of the table
    QPoint windowOrg, viewportOrg;
    uint8_t textCharset = 0;
};

} // namespace sw

// Timings of the markup processor: parsing, measuring and painting 1 KB, 10 KB and 100 KB
// texts, plain and with a tenth of the text in tags, into a small rectangle (cut with "...")
// and into one large enough for the whole text. Each time is the best of a few runs; the
// ratios between sizes should stay near 10 (time proportional to the text). The heap is grown
// to its largest size first, so that all sizes run on the same heap.
#include <afxwin.h>
#include <stdio.h>
#include <vector>
#include "text/CustomTagProcessor.h"

using namespace NS_UI_CUSTOM_TAG;

namespace
{
const int kMeasureWidth = 800;
const CSize kSmall(200, 60);

// A 32-bit DIB selected into a memory DC.
class CBenchSurface
{
public:
    CBenchSurface(int cx, int cy)
        : m_hBitmap(NULL), m_hOld(NULL)
    {
        BITMAPINFO bmi;
        memset(&bmi, 0, sizeof(bmi));
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = cx;
        bmi.bmiHeader.biHeight = -cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* pBits = NULL;
        m_dc.CreateCompatibleDC(NULL);
        m_hBitmap = ::CreateDIBSection(m_dc.GetSafeHdc(), &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
        if (m_hBitmap != NULL)
            m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hBitmap);
        m_dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
    }
    ~CBenchSurface()
    {
        if (m_hOld != NULL)
            ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        if (m_hBitmap != NULL)
            ::DeleteObject(m_hBitmap);
    }
    bool IsValid() const { return m_hBitmap != NULL; }
    CDC* GetDC() { return &m_dc; }

private:
    CDC m_dc;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

double Now()
{
    static LARGE_INTEGER freq = { { 0, 0 } };
    if (freq.QuadPart == 0)
        ::QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)freq.QuadPart;
}

// About nBytes of text: Latin and Chinese characters with a line break now and then; with
// bTagged, a tag occurrence after every 450 bytes of plain text (a tenth of the text).
CString MakeText(int nBytes, bool bTagged)
{
    static const char* const kPlain[] = { "The quick brown fox jumps over the lazy dog. ", "标记文本的测试内容，",
                                          "numbers 0123456789 and more words ", "中文与English混排。", "\r\n" };
    static const char* const kTags[] = {
        "<text size=\"14\" weight=\"700\" color=\"#C00000\">重要提示文字</text>",
        "<hl>高亮显示的关键词语句</hl>",
        "<hyperlink url=\"http://example.test/page\" lcolor=\"#0000EE\">打开链接</hyperlink>",
    };
    CString text;
    int nPlainRun = 0;
    int nPiece = 0;
    int nTag = 0;
    while (text.GetLength() < nBytes)
    {
        if (bTagged && nPlainRun >= 450)
        {
            text += kTags[nTag++ % 3];
            nPlainRun = 0;
            continue;
        }
        const char* piece = kPlain[nPiece++ % 5];
        text += piece;
        nPlainRun += (int)strlen(piece);
    }
    return text;
}

void Free(std::vector<DEBase*>& items)
{
    for (size_t i = 0; i < items.size(); ++i)
        delete items[i];
    items.clear();
}

struct Figures
{
    double parse;
    double measure;
    double paintSmall;
    double paintLarge;
    size_t elements;
};

template <class F>
double Best(int nRuns, F run)
{
    double best = 1e300;
    for (int i = 0; i < nRuns; ++i)
    {
        double t = run();
        if (t < best)
            best = t;
    }
    return best;
}

// Parsing and measuring, then with bPaint painting into the small rectangle and into one of
// the whole text; without it, for texts too large for one picture of the whole text.
Figures Measure(const CString& text, int nRuns, bool bPaint)
{
    Figures f = { 0, 0, 0, 0, 0 };
    CustomTagProcessorImpl processor(NULL);
    CBenchSurface small(kSmall.cx, kSmall.cy);
    std::vector<DEBase*> items;

    f.parse = Best(nRuns, [&]() {
        Free(items);
        double t0 = Now();
        processor.ParseTagText(text, items);
        return Now() - t0;
    });
    f.elements = items.size();

    // Fresh elements for every run: the extents are measured, not taken from the cache.
    CSize size(0, 0);
    f.measure = Best(nRuns, [&]() {
        Free(items);
        processor.ParseTagText(text, items);
        double t0 = Now();
        size = processor.CalcItemsSize(small.GetDC(), items, kMeasureWidth);
        return Now() - t0;
    });
    if (!bPaint)
    {
        Free(items);
        return f;
    }

    f.paintSmall = Best(nRuns, [&]() {
        double t0 = Now();
        processor.DrawItems(small.GetDC(), CRect(0, 0, kSmall.cx, kSmall.cy), items);
        return Now() - t0;
    });

    CBenchSurface large(kMeasureWidth, size.cy);
    if (!large.IsValid())
    {
        f.paintLarge = -1;
    }
    else
    {
        f.paintLarge = Best(nRuns, [&]() {
            double t0 = Now();
            processor.DrawItems(large.GetDC(), CRect(0, 0, kMeasureWidth, size.cy), items);
            return Now() - t0;
        });
        // The whole text must have been shown: the last element has a place.
        if (!items.empty() && items.back()->GetType() != DE_TYPE_LINEBREAK && items.back()->GetCellRect().IsRectNull())
            printf("  (warning: the large rectangle did not hold the whole text)\n");
    }
    Free(items);
    return f;
}

void PrintRatio(const char* label, const Figures& a, const Figures& b)
{
    printf("  %-18s %9.2fx %9.2fx %11.2fx %11.2fx %9.2fx\n", label, b.parse / a.parse, b.measure / a.measure,
           b.paintSmall / a.paintSmall, b.paintLarge / a.paintLarge, (double)b.elements / (double)a.elements);
}
}

int main()
{
    if (!AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), SW_HIDE))
    {
        fprintf(stderr, "AfxWinInit failed\n");
        return 2;
    }
    const int kSizes[] = { 1024, 10 * 1024, 100 * 1024 };
    const int kRuns[] = { 50, 10, 5 };
    const char* const kNames[] = { "1 KB", "10 KB", "100 KB" };

    printf("Markup processor: best of several runs, milliseconds. Measure wraps at %d pixels;\n", kMeasureWidth);
    printf("paint small is a %d x %d rectangle (ends with \"...\"), paint large holds the whole text.\n\n",
           (int)kSmall.cx, (int)kSmall.cy);
    {
        CustomTagProcessorImpl processor(NULL);
        std::vector<DEBase*> items;
        processor.ParseTagText(MakeText(kSizes[2], true), items);
        Free(items);
    }
    for (int kind = 0; kind < 2; ++kind)
    {
        bool bTagged = kind == 1;
        printf("%s text\n", bTagged ? "Tagged (a tenth in tags)" : "Plain");
        printf("  %-18s %10s %10s %12s %12s %10s\n", "size", "parse", "measure", "paint small", "paint large",
               "elements");
        Figures figures[3];
        for (int i = 0; i < 3; ++i)
        {
            CString text = MakeText(kSizes[i], bTagged);
            figures[i] = Measure(text, kRuns[i], true);
            printf("  %-18s %10.3f %10.3f %12.3f %12.3f %10u\n", kNames[i], figures[i].parse, figures[i].measure,
                   figures[i].paintSmall, figures[i].paintLarge, (unsigned)figures[i].elements);
        }
        PrintRatio("ratio 10 KB/1 KB", figures[0], figures[1]);
        PrintRatio("ratio 100 KB/10 KB", figures[1], figures[2]);
        printf("\n");
    }

    // Past 100 KB the elements no longer fit the processor caches; the cost per byte levels off.
    printf("Parse and measure beyond the caches (plain text)\n");
    printf("  %-18s %10s %10s %10s\n", "size", "parse", "measure", "elements");
    Figures big[2];
    const int kBigSizes[] = { 100 * 1024, 1024 * 1024 };
    const char* const kBigNames[] = { "100 KB", "1 MB" };
    for (int i = 0; i < 2; ++i)
    {
        big[i] = Measure(MakeText(kBigSizes[i], false), 3, false);
        printf("  %-18s %10.3f %10.3f %10u\n", kBigNames[i], big[i].parse, big[i].measure, (unsigned)big[i].elements);
    }
    printf("  %-18s %9.2fx %9.2fx %9.2fx\n", "ratio 1 MB/100 KB", big[1].parse / big[0].parse,
           big[1].measure / big[0].measure, (double)big[1].elements / (double)big[0].elements);
    return 0;
}

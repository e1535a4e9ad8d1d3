// Timings of painting a multi-line hyperlink capped by a maximum height: only the lines above
// that height are shown, so the time should stay flat as the text grows from 1 KB to 100 KB
// (ratios near 1). Each time is the best of a few paints of the whole link.
#include <afxwin.h>
#include <stdio.h>
#include "controls/statics/HyperLink.h"

namespace
{
const int kWidth = 300;
const int kMaxHeight = 60;

double Now()
{
    static LARGE_INTEGER freq = { { 0, 0 } };
    if (freq.QuadPart == 0)
        ::QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)freq.QuadPart;
}

CString MakeText(int nBytes)
{
    static const char* const kPieces[] = { "A link text that wraps over many lines ", "超链接的多行文字，", "\r\n" };
    CString text;
    for (int i = 0; text.GetLength() < nBytes; ++i)
        text += kPieces[i % 3];
    return text;
}

// Best time of nRuns paints of a link showing text; nHeight gets the link's height.
double PaintTime(CWnd& host, const CString& text, int nRuns, int& nHeight)
{
    CHyperLink link;
    if (!link.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, 20), &host, 100))
        return -1;
    link.SetMaxHeight(kMaxHeight);
    link.ShowMultiLine(TRUE, kWidth);
    link.SetText(text);
    link.UpdateWindow();
    double best = 1e300;
    for (int i = 0; i < nRuns; ++i)
    {
        double t0 = Now();
        link.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        double t = Now() - t0;
        if (t < best)
            best = t;
    }
    CRect rect;
    link.GetWindowRect(&rect);
    nHeight = rect.Height();
    link.DestroyWindow();
    return best;
}
}

int main()
{
    if (!AfxWinInit(::GetModuleHandle(NULL), NULL, ::GetCommandLine(), SW_HIDE))
    {
        fprintf(stderr, "AfxWinInit failed\n");
        return 2;
    }
    CWnd host;
    if (!host.CreateEx(0, "STATIC", "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth + 20, 200), NULL, 0))
    {
        fprintf(stderr, "no host window\n");
        return 2;
    }
    const int kSizes[] = { 1024, 10 * 1024, 100 * 1024 };
    const char* const kNames[] = { "1 KB", "10 KB", "100 KB" };
    double times[3];
    printf("Multi-line hyperlink, %d pixels wide, maximum height %d: best paint, milliseconds\n", kWidth, kMaxHeight);
    for (int i = 0; i < 3; ++i)
    {
        int nHeight = 0;
        times[i] = PaintTime(host, MakeText(kSizes[i]), 5, nHeight);
        printf("  %-8s %10.3f   (height %d)\n", kNames[i], times[i], nHeight);
    }
    printf("  ratio 10 KB/1 KB   %6.2fx\n", times[1] / times[0]);
    printf("  ratio 100 KB/10 KB %6.2fx\n", times[2] / times[1]);
    host.DestroyWindow();
    return 0;
}

// The system's functions that the framework names for itself, called where no framework
// header is seen.
#include <windows.h>

COLORREF SystemColorRef(int index);
int SystemMetric(int index);

COLORREF SystemColorRef(int index) {
    return GetSysColor(index);
}

int SystemMetric(int index) {
    return GetSystemMetrics(index);
}

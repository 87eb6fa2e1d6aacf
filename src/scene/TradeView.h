#pragma once

// What the trade orders tell the window that lists them: a row added or removed when the
// script changes an order, and a refill of the tab on show. The commerce window installs
// itself here; without one nothing is shown.
class TradeView {
public:
    virtual ~TradeView() = default;
    virtual void addResourceRow(int resource, int city, int dir) = 0;
    virtual void removeResourceRow(int resource, int city, int dir, bool refill) = 0;
    virtual void refreshCurrentTab() = 0;
};

extern TradeView* g_tradeView;

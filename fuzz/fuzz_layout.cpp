// Tablet layout parser: any bytes as a layout file, then every component through the typed lookups
// the key view uses.
#include "config/TLDesignLayout.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TLDesignLayout layout;
    if (!layout.loadData(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size))))
        return 0;
    volatile long sum = layout.workRect.width() + layout.vendorId + layout.productId;
    for (auto it = layout.components.cbegin(); it != layout.components.cend(); ++it) {
        const TLLayoutComponentPtr& c = it.value();
        if (auto k = TLDesignLayout::toKey(c))
            sum = sum + static_cast<long>(k->shape[4]) + (layout.key(k->isVirtual, k->id) ? 1 : 0);
        else if (auto d = TLDesignLayout::toDial(c))
            sum = sum + d->radius + (layout.dial(d->id) ? 1 : 0);
        else if (auto t = TLDesignLayout::toTouch(c))
            sum = sum + t->event + (layout.touch(t->id, t->event) ? 1 : 0);
        sum = sum + c->rect.width();
    }
    (void)sum;
    return 0;
}

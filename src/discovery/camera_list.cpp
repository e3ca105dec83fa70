/*
 * Holds each camera row together with the _camdev entry derived from it, ordered by one column
 * compared case-insensitively, with a caption set that keeps each MAC to one row and a capacity
 * that caps the row count. Every addition passes through addBatchAndOrder, which first brings the
 * list back to state order, then filters the batch and either inserts rows one by one or merges
 * them. The selection is kept both as an item pointer and as an index, and every change of order
 * recomputes the index from the pointer. Items sit behind unique_ptr, so the pointers in selected_
 * and drawingStates_ stay valid when the vector moves or reorders them.
 */
#include "discovery/camera_list.h"

#include <algorithm>
#include <charconv>

namespace vistrel {

namespace {

// Parses base 16 with no prefix and stops at the first non-hex character: "1f" gives 31, "1g"
// gives 1, and "", "0x5" (only "0" read) or an out-of-range value gives 0, since value stays 0 on
// failure.
int parseHex(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

// Only ASCII letters fold; bytes from 0x80 up compare as unsigned and sort after every ASCII
// character.
unsigned char foldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

} // namespace

int compareTextIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = foldCase(a[i]) - foldCase(b[i]);
        if (difference != 0) {
            return difference;
        }
    }
    // A shorter prefix sorts first: "ab" against "ABC" gives -1.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

_camdev entryFromRow(const CameraListRow& row) {
    _camdev entry;
    entry.mac = row.columns[kColumnMac];
    entry.ip = row.columns[kColumnIp];
    entry.name = row.columns[kColumnName];
    entry.model = row.columns[kColumnModel];
    entry.state = parseHex(row.columns[kColumnState]);
    entry.view = viewOfState(entry.state);
    return entry;
}

// A negative capacity becomes 0, so that list takes no row.
CameraList::CameraList(int capacity) : capacity_(std::max(capacity, 0)) {}

bool CameraList::containsCaption(std::string_view caption) const {
    return captions_.contains(caption);
}

bool CameraList::less(const Item& a, const Item& b) const {
    return compareTextIgnoringCase(a.row.columns[tag_], b.row.columns[tag_]) < 0;
}

void CameraList::addBatchAndOrder(std::vector<CameraListRow> rows) {
    // Both the merge and the binary search need items_ already sorted by the key they compare.
    if (tag_ != kColumnState) {
        Order(kColumnState);
    }
    restoreDrawingStates();
    std::vector<ItemPointer> fresh;
    fresh.reserve(rows.size());
    for (CameraListRow& row : rows) {
        if (captions_.contains(row.caption())) {
            continue;
        }
        // Rows accepted earlier in this batch count too: with capacity 10, 9 rows and 3 new
        // cameras, the first is added and the other two are counted.
        if (rowCount() + static_cast<int>(fresh.size()) >= capacity_) {
            ++notListed_;
            continue;
        }
        // Inserting here, before the move below, makes a later duplicate in the same batch be
        // skipped.
        captions_.insert(row.caption());
        auto item = std::make_unique<Item>(Item{std::move(row), {}});
        item->entry = entryFromRow(item->row);
        fresh.push_back(std::move(item));
    }
    // A stable sort of the batch, then a merge that takes listed rows first among equal ones:
    // a new row lands after every listed row and every earlier new row that compares equal.
    std::stable_sort(fresh.begin(), fresh.end(),
                     [this](const ItemPointer& a, const ItemPointer& b) { return less(*a, *b); });
    if (fresh.size() <= kInsertedOneByOne) {
        insertEach(std::move(fresh));
        return;
    }
    std::vector<ItemPointer> merged;
    merged.reserve(items_.size() + fresh.size());
    auto listed = items_.begin();
    auto added = fresh.begin();
    while (listed != items_.end() || added != fresh.end()) {
        // A new row is taken only when it is strictly less, so on a tie the listed row goes first.
        const bool takeAdded =
            listed == items_.end() || (added != fresh.end() && less(**added, **listed));
        ItemPointer& next = takeAdded ? *added++ : *listed++;
        // Only listed items can be selected, and this follows the selected one to its new place.
        if (next.get() == selected_) {
            selectedIndex_ = static_cast<int>(merged.size());
        }
        merged.push_back(std::move(next));
    }
    items_ = std::move(merged);
}

// Each row goes after the last row that does not compare greater, found by halving: a few
// comparisons and a move of pointers, where a merge compares every listed row.
void CameraList::insertEach(std::vector<ItemPointer> fresh) {
    for (ItemPointer& item : fresh) {
        const auto place = std::upper_bound(
            items_.begin(), items_.end(), item,
            [this](const ItemPointer& a, const ItemPointer& b) { return less(*a, *b); });
        const auto index = static_cast<int>(place - items_.begin());
        // upper_bound puts a row after its equals, so a row landing at or before the selected
        // index pushes the selection down by one.
        if (selected_ != nullptr && index <= selectedIndex_) {
            ++selectedIndex_;
        }
        items_.insert(place, std::move(item));
    }
}

void CameraList::addAndOrder(CameraListRow row) {
    std::vector<CameraListRow> rows;
    rows.push_back(std::move(row));
    addBatchAndOrder(std::move(rows));
}

void CameraList::Order(int column) {
    // Out-of-range columns clamp: 7 gives 4 and -1 gives 0. The stable sort keeps equal rows in
    // their previous order.
    tag_ = std::clamp(column, 0, kCameraListColumns - 1);
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const ItemPointer& a, const ItemPointer& b) { return less(*a, *b); });
    const auto found = std::find_if(items_.begin(), items_.end(), [this](const ItemPointer& item) {
        return item.get() == selected_;
    });
    selectedIndex_ = found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void CameraList::setEntryState(int index, int state) {
    // at() throws std::out_of_range for an index outside the list.
    Item& item = *items_.at(index);
    item.entry.state = state;
    // Each item is recorded once, however often its state is changed.
    if (std::find(drawingStates_.begin(), drawingStates_.end(), &item) == drawingStates_.end()) {
        drawingStates_.push_back(&item);
    }
}

void CameraList::restoreDrawingStates() {
    for (Item* item : drawingStates_) {
        item->entry = entryFromRow(item->row);
    }
    drawingStates_.clear();
}

void CameraList::removeAllRows() {
    items_.clear();
    captions_.clear();
    // The recorded items are freed with items_, so their pointers go too.
    drawingStates_.clear();
    notListed_ = 0;
    selected_ = nullptr;
    selectedIndex_ = -1;
}

void CameraList::select(int index) {
    // Any index outside the rows, including -1, clears the selection.
    const bool listed = index >= 0 && index < rowCount();
    selected_ = listed ? items_[index].get() : nullptr;
    selectedIndex_ = listed ? index : -1;
}

} // namespace vistrel

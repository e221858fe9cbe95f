// From a shape to keys: the key that an object is indexed under, and the key ranges that a query
// has to scan. Both leave their ranges in the handle, until its next search.

#pragma once

#include "keylib/key_geometry.h"
#include "keylib/key_handle.h"

namespace KeyLib {

// The key of the deepest cell whose margin box contains the object, the last in key order if there
// are several. Returns kKeyNotFound when no cell with a key contains it.
int keyForObject(EnvStruct& handle, const keyGeometry& geometry, Key& key);

// The keys of all cells whose margin box meets the shape, as ascending, merged ranges. Cells that
// are small against the shape count with their whole subtree, which bounds the work. Keys
// outside `wanted` may be left out, which spares the walk their cells.
int keysForQuery(EnvStruct& handle, const keyGeometry& geometry, Range wanted = kAllKeys);

// Reading the ranges. Each of these is false once the scan has passed the last one.
bool keyThisRange(const EnvStruct& handle, Key& first, Key& last);
bool keyAdvanceRange(EnvStruct& handle);
bool keyThisRangeNext(EnvStruct& handle, Key& first, Key& last);  // reads, then advances
bool keyNextRange(EnvStruct& handle, Key& first, Key& last);      // advances, then reads
void keyResetKeys(EnvStruct& handle);
int keyRanges(const EnvStruct& handle);

// Keys are only handed out as ranges: there never is a next single one.
inline bool keyNextKey(EnvStruct& /*handle*/) { return false; }

}  // namespace KeyLib

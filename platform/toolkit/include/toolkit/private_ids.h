// The numbers this layer gave itself: attribute tags and method ids in the
// 0xFA00xxxx range, beside the ones it shares with the GUI plugin. Every one
// is numbered here and nowhere else, so a new feature picks a free number in
// sight of all the taken ones; the class headers (attributes.h, methods.h,
// editor.h, htmlview.h, tree.h) and the classes' sources give them the names
// their users write. Tags and method ids never share a number.
#pragma once

#include "toolkit/base.h"

#include <algorithm>
#include <array>

namespace tk::ids {

// Attribute tags.
constexpr Word kAttrName = 0xFA000001;
// Attribute tags are numbered in blocks of 0x10 or 0x100 per class, leaving gaps: 0x01 to 0x03
// here, then 0x10 and 0x20, strings at 0x30 to 0x33, window geometry at 0x50 to 0x59, and 0x60 to
// 0x63 for the M values.
constexpr Word kAttrLabel = 0xFA000002;
constexpr Word kAttrClassName = 0xFA000003;
constexpr Word kAttrAppSignal = 0xFA000010;
constexpr Word kAttrGroupChildCount = 0xFA000020;
constexpr Word kAttrStringMarkStart = 0xFA000030;
constexpr Word kAttrStringMarkEnd = 0xFA000031;
constexpr Word kAttrStringCanUndo = 0xFA000032;
constexpr Word kAttrStringCanRedo = 0xFA000033;
constexpr Word kAttrBusyPosition = 0xFA000040;
// The window tags run in order: bitmap and rastport first, then the box (left, top, width,
// height), then the four borders, ending at 0xFA000059.
constexpr Word kAttrWinBitMap = 0xFA000050;
constexpr Word kAttrWinRastPort = 0xFA000051;
constexpr Word kAttrWinBoxLeft = 0xFA000052;
constexpr Word kAttrWinBoxTop = 0xFA000053;
constexpr Word kAttrWinBoxWidth = 0xFA000054;
constexpr Word kAttrWinBoxHeight = 0xFA000055;
constexpr Word kAttrWinBorderLeft = 0xFA000056;
constexpr Word kAttrWinBorderTop = 0xFA000057;
constexpr Word kAttrWinBorderRight = 0xFA000058;
constexpr Word kAttrWinBorderBottom = 0xFA000059;
constexpr Word kAttrMLeft = 0xFA000060;
constexpr Word kAttrMTop = 0xFA000061;
constexpr Word kAttrMWidth = 0xFA000062;
constexpr Word kAttrMHeight = 0xFA000063;
constexpr Word kAttrCustomBackfill = 0xFA000070;
// 0xFA000130 sits directly below the internal editor methods 0xFA000131 to 0xFA000133. A tag and a
// method id may be neighbours, but they may not be equal.
constexpr Word kAttrScrollForward = 0xFA000130;
// The register tags take 0x150 to 0x154. The register's methods continue the same block at 0x158
// and 0x159, so 0x155 to 0x157 are free.
constexpr Word kAttrRegisterTabs = 0xFA000150;
constexpr Word kAttrRegisterMultiline = 0xFA000151;
constexpr Word kAttrRegisterPlainBG = 0xFA000152;
constexpr Word kAttrRegisterHover = 0xFA000153;
constexpr Word kAttrRegisterTabRows = 0xFA000154;
// The list tags start at 0x173 because the list methods already hold 0x170 to 0x172. The internal
// kMethodListClicks takes 0x179, so 0x177 and 0x178 are the free numbers left in this block.
constexpr Word kAttrListEditHook = 0xFA000173;
constexpr Word kAttrListEditing = 0xFA000174;
constexpr Word kAttrListClickRow = 0xFA000175;
constexpr Word kAttrListviewSpaceColumn = 0xFA000176;
// The editor tags use 0x400 to 0x406, and its one public method is at 0x410. The HTML view follows
// the same split: tags at 0x500 to 0x503 and methods from 0x510.
constexpr Word kAttrEditorWrapBorder = 0xFA000400;
constexpr Word kAttrEditorVisibleRows = 0xFA000401;
constexpr Word kAttrEditorFirstRow = 0xFA000402;
constexpr Word kAttrEditorRows = 0xFA000403;
constexpr Word kAttrEditorFirstX = 0xFA000404;
constexpr Word kAttrEditorWidest = 0xFA000405;
constexpr Word kAttrEditorUnmeasured = 0xFA000406;
constexpr Word kAttrHtmlTarget = 0xFA000500;
constexpr Word kAttrHtmlError = 0xFA000501;
constexpr Word kAttrHtmlVisited = 0xFA000502;
constexpr Word kAttrHtmlVisitedCount = 0xFA000503;
// The tree tags count in hex from 0x900 to 0x90E, where 0x90A to 0x90E come after 0x909. The tree
// methods start at 0x910 and run to 0x919.
constexpr Word kAttrTreeConstructHook = 0xFA000900;
constexpr Word kAttrTreeDestructHook = 0xFA000901;
constexpr Word kAttrTreeDisplayHook = 0xFA000902;
constexpr Word kAttrTreeFormat = 0xFA000903;
constexpr Word kAttrTreeTitle = 0xFA000904;
constexpr Word kAttrTreeHRules = 0xFA000905;
constexpr Word kAttrTreeRows = 0xFA000906;
constexpr Word kAttrTreeFirst = 0xFA000907;
constexpr Word kAttrTreeVisible = 0xFA000908;
constexpr Word kAttrTreeClickColumn = 0xFA000909;
constexpr Word kAttrTreeDrawnRows = 0xFA00090A;
constexpr Word kAttrTreeDefClickColumn = 0xFA00090B;
constexpr Word kAttrTreeEditHook = 0xFA00090C;
constexpr Word kAttrTreeEditing = 0xFA00090D;
constexpr Word kAttrTreeQuiet = 0xFA00090E;
// The cycle methods at 0x140 to 0x143 fall between kAttrScrollForward (0x130) and the register
// tags (0x150).
constexpr Word kMethodCycleInsert = 0xFA000140;
constexpr Word kMethodCyclePick = 0xFA000141;
constexpr Word kMethodCycleRemove = 0xFA000142;
constexpr Word kMethodCycleSettle = 0xFA000143; // pushed: entries changed since the last pass are shown
constexpr Word kMethodRegisterSetTitle = 0xFA000158;
constexpr Word kMethodRegisterTabBox = 0xFA000159;
constexpr Word kMethodListEdit = 0xFA000170;
constexpr Word kMethodListEditEnd = 0xFA000171;
constexpr Word kMethodListCheckImage = 0xFA000172;
// Layout (0x200), backfill (0x210) and the application methods (0x300 to 0x302) each open a block
// of their own.
constexpr Word kMethodLayout = 0xFA000200;
constexpr Word kMethodBackfill = 0xFA000210;
constexpr Word kMethodAppForgetReturnID = 0xFA000300;
constexpr Word kMethodAppReturnIDValue = 0xFA000301;
constexpr Word kMethodAppInputValue = 0xFA000302;
constexpr Word kMethodEditorOffsetOf = 0xFA000410;
constexpr Word kMethodHtmlGotoURL = 0xFA000510;
constexpr Word kMethodHtmlReading = 0xFA000511;
constexpr Word kMethodHtmlFollowLink = 0xFA000512;
constexpr Word kMethodTreeRename = 0xFA000910;
constexpr Word kMethodTreeEntryAt = 0xFA000911;
constexpr Word kMethodTreeShowEntry = 0xFA000912;
constexpr Word kMethodTreeIsEntry = 0xFA000913;
constexpr Word kMethodTreeRedrawEntry = 0xFA000914;
constexpr Word kMethodTreeEdit = 0xFA000915;
constexpr Word kMethodTreeEditEnd = 0xFA000916;
constexpr Word kMethodTreeCheckImage = 0xFA000917;
constexpr Word kMethodTreeEntryOfUid = 0xFA000918;
constexpr Word kMethodTreeShowChanges = 0xFA000919;

// Internal method ids, sent only by the layer's own classes (class_support.h and
// the classes' sources describe their messages).
constexpr Word kMethodRetire = 0xFA000100;
// The internal methods sit in 0x100 to 0x1FF. Window and group messages take 0x101 to 0x107, and
// the field at 0x110. The editor takes 0x131 to 0x133, the list takes 0x179, and help and toolbar
// take the top of the range at 0x1F0 and 0x1F1.
constexpr Word kMethodWindowAttached = 0xFA000101;
constexpr Word kMethodWindowIconify = 0xFA000102;
constexpr Word kMethodWindowRelayout = 0xFA000103;
constexpr Word kMethodGroupPlaceAt = 0xFA000104;
constexpr Word kMethodListRowAt = 0xFA000105;
constexpr Word kMethodFocusBox = 0xFA000106;
constexpr Word kMethodItemPlace = 0xFA000107;
constexpr Word kMethodFieldChanged = 0xFA000110;
constexpr Word kMethodEditorPointer = 0xFA000131;
constexpr Word kMethodEditorScroll = 0xFA000132;
constexpr Word kMethodEditorDrawArea = 0xFA000133;
constexpr Word kMethodListClicks = 0xFA000179;
constexpr Word kMethodHelpAt = 0xFA0001F0;
constexpr Word kMethodToolbarChosen = 0xFA0001F1;

// Every id above; a new one joins this list too.
constexpr std::array kAll = {
    kAttrName,
    kAttrLabel,
    kAttrClassName,
    kAttrAppSignal,
    kAttrGroupChildCount,
    kAttrStringMarkStart,
    kAttrStringMarkEnd,
    kAttrStringCanUndo,
    kAttrStringCanRedo,
    kAttrBusyPosition,
    kAttrWinBitMap,
    kAttrWinRastPort,
    kAttrWinBoxLeft,
    kAttrWinBoxTop,
    kAttrWinBoxWidth,
    kAttrWinBoxHeight,
    kAttrWinBorderLeft,
    kAttrWinBorderTop,
    kAttrWinBorderRight,
    kAttrWinBorderBottom,
    kAttrMLeft,
    kAttrMTop,
    kAttrMWidth,
    kAttrMHeight,
    kAttrCustomBackfill,
    kAttrScrollForward,
    kAttrRegisterTabs,
    kAttrRegisterMultiline,
    kAttrRegisterPlainBG,
    kAttrRegisterHover,
    kAttrRegisterTabRows,
    kAttrListEditHook,
    kAttrListEditing,
    kAttrListClickRow,
    kAttrListviewSpaceColumn,
    kAttrEditorWrapBorder,
    kAttrEditorVisibleRows,
    kAttrEditorFirstRow,
    kAttrEditorRows,
    kAttrEditorFirstX,
    kAttrEditorWidest,
    kAttrEditorUnmeasured,
    kAttrHtmlTarget,
    kAttrHtmlError,
    kAttrHtmlVisited,
    kAttrHtmlVisitedCount,
    kAttrTreeConstructHook,
    kAttrTreeDestructHook,
    kAttrTreeDisplayHook,
    kAttrTreeFormat,
    kAttrTreeTitle,
    kAttrTreeHRules,
    kAttrTreeRows,
    kAttrTreeFirst,
    kAttrTreeVisible,
    kAttrTreeClickColumn,
    kAttrTreeDrawnRows,
    kAttrTreeDefClickColumn,
    kAttrTreeEditHook,
    kAttrTreeEditing,
    kAttrTreeQuiet,
    kMethodCycleInsert,
    kMethodCycleRemove,
    kMethodCycleSettle,
    kMethodRegisterSetTitle,
    kMethodRegisterTabBox,
    kMethodListEdit,
    kMethodListEditEnd,
    kMethodListCheckImage,
    kMethodLayout,
    kMethodBackfill,
    kMethodAppForgetReturnID,
    kMethodAppReturnIDValue,
    kMethodAppInputValue,
    kMethodEditorOffsetOf,
    kMethodHtmlGotoURL,
    kMethodHtmlReading,
    kMethodHtmlFollowLink,
    kMethodTreeRename,
    kMethodTreeEntryAt,
    kMethodTreeShowEntry,
    kMethodTreeIsEntry,
    kMethodTreeRedrawEntry,
    kMethodTreeEdit,
    kMethodTreeEditEnd,
    kMethodTreeCheckImage,
    kMethodTreeEntryOfUid,
    kMethodTreeShowChanges,
    kMethodRetire,
    kMethodWindowAttached,
    kMethodWindowIconify,
    kMethodWindowRelayout,
    kMethodGroupPlaceAt,
    kMethodListRowAt,
    kMethodFocusBox,
    kMethodItemPlace,
    kMethodFieldChanged,
    kMethodEditorPointer,
    kMethodEditorScroll,
    kMethodEditorDrawArea,
    kMethodListClicks,
    kMethodHelpAt,
    kMethodToolbarChosen,
};

// True when no number stands twice in `all`.
template <std::size_t N> constexpr bool allDistinct(std::array<Word, N> all)
{
    // `all` is taken by value, so the sort reorders a copy and kAll keeps the order in which it is
    // written. The sort runs inside a constant expression, which needs the constexpr
    // std::ranges::sort of C++20.
    std::ranges::sort(all);
    // After sorting, equal numbers stand next to each other, so one pass for adjacent equal
    // elements finds any duplicate. For example, {3, 1, 3} sorts to {1, 3, 3}. adjacent_find then
    // stops at the first 3 rather than at end(), and the function answers false.
    return std::ranges::adjacent_find(all) == all.end();
}

// The check runs at compile time, so two ids with the same number stop the build instead of mixing
// up tags or methods at run time. It only sees the numbers listed in kAll, which is why a new id
// must be added there as well as declared above.
static_assert(allDistinct(kAll), "two of the layer's own ids share a number");

} // namespace tk::ids

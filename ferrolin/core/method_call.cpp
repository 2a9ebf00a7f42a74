// The parts of a method call that the method handlers of the widgets use:
// the target object, the memory a call keeps and the results it pushes.
#include "method_call.h"

#include "class_registry.h"
#include "plugin.h"
#include "records.h"
#include "text_encoding.h"

tk::Object *fl_method_target(const FlRecord *record)
{
    if (record->classRow == FL_CLASS_HTMLVIEW && record->outer) return record->outer;
    // A leaf's methods go to the nearest treeview up its owner chain; a leaf with no treeview
    // above it falls through to its own object.
    if (record->classRow == FL_CLASS_LEAF)
        for (const FlRecord *up = record->owner; up; up = up->owner)
            if (up->classRow == FL_CLASS_TREEVIEW) return up->object;
    return record->object;
}

bool fl_method_keep(FlMethodCall *call, void *block)
{
    // With FL_METHOD_OWNED (80) blocks kept, the block is freed at once, so after false the caller
    // must not use it.
    if (call->ownedCount == FL_METHOD_OWNED) {
        fl_system().freeMem(block);
        return false;
    }
    call->owned[call->ownedCount++] = block;
    return true;
}

FlColumnTexts *fl_method_column_texts(FlMethodCall *call)
{
    return call->columnTextCount ? call->columnTexts[call->columnTextCount - 1] : nullptr;
}

void fl_method_set_column_text(FlColumnTexts *texts, size_t column, char *text)
{
    // Only a copy is freed; the script's own string is left alone.
    if (texts->copied[column]) fl_system().freeMem(texts->texts[column]);
    texts->texts[column] = text;
    texts->copied[column] = true;
}

int fl_method_push_text(FlMethodCall *call, const char *text)
{
    const int pushed = fl_push_text(call->state, text);
    // Any answer but 1 is passed back as the error, and nothing is counted.
    if (pushed != 1) return pushed;
    call->results++;
    return 0;
}

void fl_method_push_number(FlMethodCall *call, int32_t number)
{
    fl_script().pushInteger(call->state, number);
    call->results++;
}

// Runs the widget code of a method: the class definition names its handlers by method id.
#include "method_handlers.h"

#include "../core/class_def.h"
#include "../core/method_call.h"
#include "../core/records.h"

int fl_run_method_handler(FlMethodCall *call, bool *handled)
{
    *handled = false;
    for (const FlHandlerRow *row = fl_class_def(call->record->classRow).handlers; row && row->handler; row++)
        if (row->methodId == call->message[0]) {
            *handled = true;
            return row->handler(call, handled);
        }
    return 0;
}

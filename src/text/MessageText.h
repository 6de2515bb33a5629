#pragma once

#include <QString>

#include "model/Messages.h"

// The sentence of a message in the language installed (text/Language.h):
// the message's text from the catalogue, with its arguments in place. Whole
// numbers are written plainly, counts with the language's digit grouping,
// texts as they are (UTF-8), system errors in the language's words where the
// catalogue has them, smaller messages as their own sentences.
QString MessageText(const TMessage& message);

// A count as the messages show it: with the digit grouping of the language
// installed, and from 10^15 on as an approximation.
QString CountText(double value);

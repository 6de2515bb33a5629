#pragma once

#include <string>

#include <pybind11/pybind11.h>

#include "model/Messages.h"

// The sentence of a message in the language chosen (text/MessageText.h), as
// UTF-8: what the programs print for it.
std::string SentenceOf(const TMessage& message);

// Chooses the language of the messages as the programs do, from the
// environment (text/Language.h), and defines tessarim.Error, a subclass of
// ValueError, with the translation of the core's errors: a TError becomes
// tessarim.Error with the sentence that the programs print, or MemoryError
// when it says that a body would not fit in memory; std::bad_alloc becomes
// MemoryError. Each exception carries the message's identifier as `id`
// ("CheckLine"), for tests that compare identifiers rather than sentences.
void DefineErrors(pybind11::module_& module);

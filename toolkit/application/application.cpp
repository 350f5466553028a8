#include "toolkit/application/application.h"

TApplication* Application = nullptr;

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm& created = *form;
    forms_.push_back(std::move(form));
    created.Complete();
}

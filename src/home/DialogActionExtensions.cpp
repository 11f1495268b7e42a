#include "home/DialogActionExtensions.h"

#include "home/ScenariosManager.h"

engine::Routine DialogActionExtensions::ShowDialog(ScenariosManager* runner,
                                                   std::vector<MetaDialogMessage> replicas) {
    (void)runner;
    (void)replicas;
    co_return;
}

#include "ui/UICamera.h"

#include "platform/Engine.h"

engine::Ref<UICamera> UICamera::_instance;

UICamera* UICamera::Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<UICamera>();
    return _instance.get();
}

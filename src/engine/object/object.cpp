#include "engine/object/object.h"

namespace tidelark {

Object::Object() : _lifetime(Allocation::claim(this)) {
    // On the stack or inside another object: handles to it work, but nothing can prolong its life.
    if (!_lifetime) {
        _lifetime = new (::operator new(sizeof(Lifetime))) Lifetime;
        _standalone = true;
    }
    _lifetime->object = this;
}

Object::~Object() {
    _lifetime->alive = _lifetime->present = false;
    _lifetime->object = nullptr;
    if (_standalone) _lifetime->release();
}

std::string Object::className() const {
    return readableTypeName(typeid(*this));
}

} // namespace tidelark

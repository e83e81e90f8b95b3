/*
 * Reads every Win32_BIOS instance from the local WMI namespace ROOT\CIMV2 into BiosInstance
 * records. Instances connects, sets impersonation on the proxy and walks the enumerator one object
 * at a time. For each object, Instance::Read pulls the named text properties, the element state
 * and the array properties. Text, Integer and ForEachElement turn VARIANTs into strings, numbers
 * and per-element calls. A property that cannot be read becomes null and is then left out, or kept
 * as an empty slot.
 */
#include "info/wmi_bios_source.h"

#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <wbemidl.h>

#include <optional>
#include <string>
#include <string_view>

#include "services/environment.h"
#include "services/win32_handles.h"

namespace info {
namespace {

using win32::ComPtr;
using win32::ScopedVariant;
using win32::UniqueBstr;

UniqueBstr Bstr(std::string_view text) {
  const std::wstring wide(text.begin(), text.end());  // names and paths here are ASCII
  return UniqueBstr(SysAllocString(wide.c_str()));
}

std::string Narrow(BSTR text) {
  // The length comes from the BSTR's stored length, so embedded NULs are converted too; an empty
  // string returns before any conversion.
  const int length = static_cast<int>(SysStringLen(text));
  if (length == 0) return {};
  // The first call only measures the result in the ANSI code page; a failed measure gives size 0
  // and so an empty result.
  const int size = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, length, narrow.data(), size, nullptr, nullptr);
  return narrow;
}

std::optional<std::int64_t> Integer(const VARIANT& v) {
  switch (v.vt) {
    case VT_I1:
      return v.cVal;
    case VT_UI1:
      return v.bVal;
    case VT_I2:
      return v.iVal;
    case VT_UI2:
      return v.uiVal;
    case VT_I4:
      return v.lVal;
    case VT_UI4:
      return v.ulVal;
    case VT_INT:
      return v.intVal;
    case VT_UINT:
      return v.uintVal;
    case VT_I8:
      return v.llVal;
    case VT_UI8:
      // VT_UI8 is cast into the signed range here. Text formats VT_UI8 on its own before reaching
      // Integer, so its text keeps the full unsigned value.
      return static_cast<std::int64_t>(v.ullVal);
    default:
      return std::nullopt;
  }
}

// A value as the view shows it: a text as it is, a number in decimal, a
// Boolean as "True" or "False"; none for a null or empty value.
std::optional<std::string> Text(const VARIANT& v) {
  if (v.vt == VT_EMPTY || v.vt == VT_NULL) return std::nullopt;
  if (v.vt == VT_BSTR) return Narrow(v.bstrVal);
  // Any nonzero VARIANT_BOOL, including VARIANT_TRUE (-1), reads as True.
  if (v.vt == VT_BOOL) return v.boolVal ? "True" : "False";
  if (v.vt == VT_UI8) return std::to_string(v.ullVal);
  if (const std::optional<std::int64_t> number = Integer(v)) return std::to_string(*number);
  // Other types, such as dates or floating-point numbers, are converted to a BSTR by
  // VariantChangeType; a type it cannot convert gives none.
  ScopedVariant converted;
  if (FAILED(VariantChangeType(converted.get(), const_cast<VARIANT*>(&v), 0, VT_BSTR)))
    return std::nullopt;
  return Narrow((*converted).bstrVal);
}

// Calls `each` with every element of a one-dimensional array value, in index
// order; a value that is not such an array has no elements.
template <typename Each>
void ForEachElement(const VARIANT& v, Each each) {
  // Only a by-value, non-null, one-dimensional array is walked.
  if (!(v.vt & VT_ARRAY) || (v.vt & VT_BYREF) || !v.parray || SafeArrayGetDim(v.parray) != 1)
    return;
  const auto elementType = static_cast<VARTYPE>(v.vt & VT_TYPEMASK);
  // Only elements that fit a VARIANT's own storage, and no records, are read.
  if (elementType == VT_RECORD ||
      (elementType != VT_VARIANT && SafeArrayGetElemsize(v.parray) > sizeof(LONGLONG)))
    return;
  // An empty array has an upper bound one below its lower bound, so the loop runs zero times.
  LONG lower = 0, upper = -1;
  if (FAILED(SafeArrayGetLBound(v.parray, 1, &lower)) ||
      FAILED(SafeArrayGetUBound(v.parray, 1, &upper)))
    return;
  for (LONG i = lower; i <= upper; ++i) {
    ScopedVariant element;
    // A VARIANT element is copied whole. Any other element lands in the 8-byte llVal storage and
    // gets its type set afterwards, which is why wider elements were refused above.
    void* storage = elementType == VT_VARIANT ? static_cast<void*>(element.get())
                                              : static_cast<void*>(&element.get()->llVal);
    // An element that cannot be fetched is skipped, so the callback may be called fewer times than
    // the array has slots.
    if (FAILED(SafeArrayGetElement(v.parray, &i, storage))) continue;
    if (elementType != VT_VARIANT) element.get()->vt = elementType;
    each(*element);
  }
}

class Instance {
 public:
  // Holds only a reference, so the object must outlive the Instance, as it does for the temporary
  // in Instances.
  explicit Instance(IWbemClassObject& object) : object_(object) {}

  // The property's value, left null when it cannot be read.
  void Get(std::string_view name, ScopedVariant& value) {
    const UniqueBstr wide = Bstr(name);
    if (FAILED(object_.Get(wide.get(), 0, value.get(), nullptr, nullptr))) {
      // Clearing first discards anything Get may have written before it failed.
      VariantClear(value.get());
      value.get()->vt = VT_NULL;
    }
  }

  BiosInstance Read() {
    BiosInstance bios;
    for (std::string_view name : kBiosTextProperties) {
      ScopedVariant value;
      Get(name, value);
      if (std::optional<std::string> text = Text(*value))
        bios.properties.emplace(std::string(name), std::move(*text));
    }
    {
      ScopedVariant state;
      Get("SoftwareElementState", state);
      // None when the property is missing or is not an integer type.
      bios.softwareElementState = Integer(*state);
    }
    ReadTexts("BIOSVersion", bios.biosVersion);
    ReadTexts("ListOfLanguages", bios.listOfLanguages);
    ScopedVariant codes;
    Get("BiosCharacteristics", codes);
    ForEachElement(*codes,
                   [&](const VARIANT& code) { bios.biosCharacteristics.push_back(Integer(code)); });
    return bios;
  }

 private:
  void ReadTexts(std::string_view name, std::vector<std::string>& texts) {
    ScopedVariant list;
    Get(name, list);
    ForEachElement(*list,
                   [&](const VARIANT& element) { texts.push_back(Text(element).value_or("")); });
  }

  IWbemClassObject& object_;
};

}  // namespace

std::vector<BiosInstance> WmiBiosSource::Instances() {
  std::vector<BiosInstance> instances;
  // Declared before every COM pointer, so it is destroyed after all of them are released.
  const ComApartment apartment;

  IWbemLocator* rawLocator = nullptr;
  // Each failure up to the enumerator returns the list while it is still empty.
  if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                              reinterpret_cast<void**>(&rawLocator))))
    return instances;
  const ComPtr<IWbemLocator> locator(rawLocator);

  IWbemServices* rawServices = nullptr;
  const UniqueBstr space = Bstr("ROOT\\CIMV2");
  if (FAILED(locator->ConnectServer(space.get(), nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                    &rawServices)))
    return instances;
  const ComPtr<IWbemServices> services(rawServices);
  // Its result is not checked; the enumeration goes ahead either way.
  CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                    RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);

  IEnumWbemClassObject* rawEnumerator = nullptr;
  const UniqueBstr className = Bstr("Win32_BIOS");
  if (FAILED(services->CreateInstanceEnum(className.get(), WBEM_FLAG_FORWARD_ONLY, nullptr,
                                          &rawEnumerator)))
    return instances;
  const ComPtr<IEnumWbemClassObject> enumerator(rawEnumerator);

  for (;;) {
    IWbemClassObject* rawObject = nullptr;
    ULONG returned = 0;
    constexpr LONG kWaitForEver = -1;  // WBEM_INFINITE
    // Any result other than WBEM_S_NO_ERROR with exactly one object, the end-of-list result
    // included, ends the walk.
    if (enumerator->Next(kWaitForEver, 1, &rawObject, &returned) != WBEM_S_NO_ERROR ||
        returned != 1 || !rawObject)
      break;
    const ComPtr<IWbemClassObject> object(rawObject);
    // Instance is a temporary, used only while object still holds the reference.
    instances.push_back(Instance(*object).Read());
  }
  return instances;
}

}  // namespace info

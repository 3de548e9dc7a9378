/*
 * Keeps the process-wide JavaVM, gets each calling thread its JNIEnv from it, finds static Java
 * methods and converts strings. The VM must be stored before getEnv or a method lookup can
 * succeed. Strings go through UTF-16, because JNI's own UTF-8 calls use a modified form that
 * differs for NUL and for characters above U+FFFF.
 */
#include <engine/JniHelper.h>

#include <engine/Utf8.h>

#include <atomic>

namespace engine {

namespace {
std::atomic<JavaVM*> gJavaVM{nullptr};
} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    gJavaVM = vm;
}

void JniHelper::setJavaVMOf(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (env != nullptr && env->GetJavaVM(&vm) == JNI_OK) {
        setJavaVM(vm);
    }
}

JavaVM* JniHelper::getJavaVM() {
    return gJavaVM;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = gJavaVM;
    if (vm == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    // A native thread unknown to the VM is attached on first use and stays attached, so its later
    // calls get the environment directly.
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
            return nullptr;
        }
    }
    return static_cast<JNIEnv*>(env);
}

// Fills info only on full success; the caller then has to delete the local reference in classID. A
// failed lookup leaves a Java exception pending, which is cleared before returning false.
bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return false;
    }
    jclass classID = env->FindClass(className);
    if (classID == nullptr) {
        env->ExceptionClear();
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (methodID == nullptr) {
        env->ExceptionClear();
        env->DeleteLocalRef(classID);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (chars == nullptr) {
        return {};
    }
    std::u16string utf16(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    env->ReleaseStringChars(text, chars);
    return utf16ToUtf8(utf16);
}

jstring JniHelper::newString(JNIEnv* env, const std::string& utf8) {
    const std::u16string utf16 = utf8ToUtf16(utf8);
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
}

std::u16string JniHelper::utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = utf8::decode(utf8, i);
        if (c >= 0x10000) {
            // Splits a character above U+FFFF into a surrogate pair: U+1F600 less 0x10000 is
            // 0xF600, whose upper bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string JniHelper::utf16ToUtf8(const std::u16string& utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Joins a pair again: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which is
            // 0x1F600. The extra step of i skips the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner is no character and has no valid UTF-8 form.
            c = utf8::REPLACEMENT;
        }
        utf8::append(out, c);
    }
    return out;
}

} // namespace engine
